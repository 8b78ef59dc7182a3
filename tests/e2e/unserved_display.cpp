// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/unserved_display.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qelvaran::e2e {

namespace {

// Display N of a host is its TCP port 6000 + N.
constexpr int FirstXPort = 6000;

} // namespace

UnservedDisplay::UnservedDisplay()
{
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets bind pick any free port; getsockname then reads the chosen port back into the
    // same address.
    address.sin_port = 0; // any free port
    socklen_t length = sizeof address;
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        m_error = QStringLiteral("cannot hold a port on the loopback interface: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    const int port = ntohs(address.sin_port);
    if (port <= FirstXPort) {
        m_error =
            QStringLiteral("the kernel gave port %1, below the ports of X displays").arg(port);
        return;
    }
    m_name = QStringLiteral("127.0.0.1:%1").arg(port - FirstXPort);
}

UnservedDisplay::~UnservedDisplay()
{
    // Closing releases the port, after which a real server could take the display number.
    if (m_socket >= 0)
        close(m_socket);
}

} // namespace qelvaran::e2e
