#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

"""The checks of the notices and of the bill of materials pass on this
build's packages and fail on each fault, shown on fixtures made from them: a
component that the toolkit builds in without its notice, a shipped DLL
without its entry, an entry naming a file that is not in the package, a bill
that breaks the schema.

Environment: QELVARAN_SCHEMAS (the CycloneDX schemas), QELVARAN_BOM (the bill
beside the packages), QELVARAN_PACKAGES (the packages, comma-separated),
QELVARAN_INSIDE (the bill's path inside them), QELVARAN_LICENSES (the
licenses folder of the install tree), QELVARAN_ATTRIBUTIONS and
QELVARAN_QT_INCLUDE (the toolkit's Qt source attribution data and headers).
"""

import hashlib
import json
import os
import shutil
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
NOTICES = os.path.join(HERE, "..", "..", "packaging", "windows", "notices.py")
CHECK_BOM = os.path.join(HERE, "check_bom.py")
ENV = os.environ


def run(*command):
    result = subprocess.run(["/usr/bin/python3", *command], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def check_bom(bom, packages=None):
    """The check of every package, or of the last one (the zip, quicker to
    unpack than the installer) for the fixtures."""
    command = [CHECK_BOM, "--schemas", ENV["QELVARAN_SCHEMAS"], "--bom", bom]
    for package in packages or ENV["QELVARAN_PACKAGES"].split(","):
        command += ["--package", package, "--inside", ENV["QELVARAN_INSIDE"]]
    return run(*command)


def check_notices(licenses):
    return run(NOTICES, "check", "--attributions", ENV["QELVARAN_ATTRIBUTIONS"],
               "--qt-include", ENV["QELVARAN_QT_INCLUDE"], "--licenses", licenses,
               "--runtime", "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll")


class Notices(unittest.TestCase):
    def test_shipped_notices_pass(self):
        status, output = check_notices(ENV["QELVARAN_LICENSES"])
        self.assertEqual(status, 0, output)

    def test_missing_notice_fails(self):
        # Each fixture takes one component out of the index: its paragraph,
        # or only its texts file.
        for component, remove_paragraph in (("Freetype 2", True), ("PCRE2", True),
                                            ("LibJPEG-turbo", False),
                                            ("libwinpthread-1.dll", True)):
            with self.subTest(component=component), tempfile.TemporaryDirectory() as folder:
                licenses = os.path.join(folder, "licenses")
                shutil.copytree(ENV["QELVARAN_LICENSES"], licenses)
                index = os.path.join(licenses, "THIRD-PARTY-NOTICES.txt")
                with open(index, encoding="utf-8") as f:
                    paragraphs = f.read().split("\n\n")
                mine = [p for p in paragraphs if f"Component: {component}\n" in p]
                self.assertEqual(len(mine), 1, f"{component} is not in the shipped index")
                if remove_paragraph:
                    paragraphs.remove(mine[0])
                    with open(index, "w", encoding="utf-8") as f:
                        f.write("\n\n".join(paragraphs))
                else:
                    texts = [line.split(": ", 1)[1] for line in mine[0].splitlines()
                             if line.startswith("Texts: ")][0]
                    os.remove(os.path.join(licenses, texts))
                status, output = check_notices(licenses)
                self.assertNotEqual(status, 0, output)
                self.assertIn(component, output)


class BillOfMaterials(unittest.TestCase):
    def setUp(self):
        with open(ENV["QELVARAN_BOM"], encoding="utf-8") as f:
            self.bom = json.load(f)
        self.last_package = ENV["QELVARAN_PACKAGES"].split(",")[-1:]
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def write(self, bom):
        path = os.path.join(self.folder, "fixture.cdx.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(bom, f)
        return path

    def test_shipped_bill_passes(self):
        status, output = check_bom(ENV["QELVARAN_BOM"])
        self.assertEqual(status, 0, output)

    def test_release_checksums(self):
        """SHA256SUMS beside the packages: the bill's and each package's
        checksum, in the order of the files' names."""
        files = sorted([ENV["QELVARAN_BOM"], *ENV["QELVARAN_PACKAGES"].split(",")],
                       key=os.path.basename)
        expected = []
        for path in files:
            with open(path, "rb") as f:
                expected.append(f"{hashlib.sha256(f.read()).hexdigest()}  {os.path.basename(path)}")
        sums = os.path.join(os.path.dirname(ENV["QELVARAN_BOM"]), "SHA256SUMS")
        with open(sums, encoding="utf-8") as f:
            self.assertEqual(f.read().splitlines(), expected)

    def test_unlisted_dll_fails(self):
        for dll in ("Qt6Gui.dll", "libwinpthread-1.dll", "imageformats/qjpeg.dll"):
            with self.subTest(dll=dll):
                bom = json.loads(json.dumps(self.bom))
                bom["components"] = [c for c in bom["components"]
                                     if not (c["type"] == "file" and c["name"] == dll)]
                self.assertLess(len(bom["components"]), len(self.bom["components"]))
                status, output = check_bom(self.write(bom), self.last_package)
                self.assertNotEqual(status, 0, output)
                self.assertIn(f"{dll} is in the package and not in the bill of materials", output)

    def test_listed_file_missing_fails(self):
        bom = json.loads(json.dumps(self.bom))
        bom["components"].append({"type": "file", "bom-ref": "file:Qt6Network.dll",
                                  "name": "Qt6Network.dll",
                                  "hashes": [{"alg": "SHA-256", "content": "0" * 64}]})
        status, output = check_bom(self.write(bom), self.last_package)
        self.assertNotEqual(status, 0, output)
        self.assertIn("Qt6Network.dll is in the bill of materials and not in the package", output)

    def test_schema_invalid_fails(self):
        def no_format(bom):
            bom["bomFormat"] = "CycloneDx"

        def bad_hash(bom):
            bom["components"][0]["hashes"][0]["content"] = "not a checksum"

        def unknown_type(bom):
            bom["components"][-1]["type"] = "font"

        def bad_licence(bom):
            bom["metadata"]["component"]["licenses"] = [{"expression": "MIT"}, {"id": "MIT"}]

        for fault in (no_format, bad_hash, unknown_type, bad_licence):
            with self.subTest(fault=fault.__name__):
                bom = json.loads(json.dumps(self.bom))
                fault(bom)
                status, output = run(CHECK_BOM, "--schemas", ENV["QELVARAN_SCHEMAS"],
                                     "--bom", self.write(bom))
                self.assertNotEqual(status, 0, output)
                self.assertIn("schema: at /", output)


if __name__ == "__main__":
    unittest.main()
