#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

"""A time-stamping service (RFC 3161) on this machine alone, for the signing
checks: each request POSTed is answered by `openssl ts -reply` with the
throwaway authority's configuration. Listens on 127.0.0.1 on a free port,
which it writes into PORT_FILE once it listens, and serves until it is ended:
    tsa_responder.py TSA_CNF PORT_FILE
"""
import http.server
import os
import subprocess
import sys
import tempfile


class Responder(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with tempfile.TemporaryDirectory() as folder:
            query_file = os.path.join(folder, "query.tsq")
            reply_file = os.path.join(folder, "reply.tsr")
            with open(query_file, "wb") as out:
                out.write(query)
            made = subprocess.run(
                ["openssl", "ts", "-reply", "-config", sys.argv[1],
                 "-queryfile", query_file, "-out", reply_file],
                capture_output=True)
            if made.returncode != 0:
                sys.stderr.write(made.stderr.decode(errors="replace"))
                self.send_error(500, "openssl ts -reply failed")
                return
            with open(reply_file, "rb") as reply_in:
                reply = reply_in.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def log_message(self, format, *args):
        sys.stderr.write("time-stamping service: " + (format % args) + "\n")


server = http.server.HTTPServer(("127.0.0.1", 0), Responder)
with open(sys.argv[2] + ".new", "w") as port_file:
    port_file.write(f"{server.server_port}\n")
os.rename(sys.argv[2] + ".new", sys.argv[2])
server.serve_forever()
