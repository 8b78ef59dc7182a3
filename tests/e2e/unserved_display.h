// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A display name no X server answers, held so for as long as the object
// lives: the one a user's DISPLAY keeps after their server has gone, or after
// the X11 forwarding of an ssh connection has ended.
//
// Any free display number could be taken by a server started meanwhile (the
// tests' own start their servers on the first free number), so this one is
// reached over TCP on the loopback interface: display N is port 6000 + N, and
// the port, picked by the kernel among the free ones, stays bound here
// without listening. No server can listen on it, and a client's connection is
// refused at once, as by a machine where no server runs.
#pragma once

#include <QString>

namespace qelvaran::e2e {

class UnservedDisplay {
public:
    UnservedDisplay();
    ~UnservedDisplay();
    UnservedDisplay(const UnservedDisplay&) = delete;
    UnservedDisplay& operator=(const UnservedDisplay&) = delete;

    // "127.0.0.1:<number>", or empty when no port could be held (error()
    // says why).
    QString name() const { return m_name; }
    QString error() const { return m_error; }

private:
    int m_socket = -1;
    QString m_name;
    QString m_error;
};

} // namespace qelvaran::e2e
