#pragma once
// Sockets on 127.0.0.1 for the test servers and the playtest's stand-ins: listening on a port the
// system picks, finding a port that nobody listens on, and dialling one.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace Loopback {

/// 127.0.0.1 at a port; port 0 lets the system pick a free one when bound.
inline sockaddr_in Address(int port = 0) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// A TCP socket bound to a free loopback port, listening when `backlog` is positive; the port
/// it got is stored in `port`. Throws when the system gives no socket or no port.
inline int Bind(int& port, int backlog) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("no socket for a loopback port");
    sockaddr_in address = Address();
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (backlog > 0 && listen(fd, backlog) != 0) ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("no free loopback port");
    }
    port = ntohs(address.sin_port);
    return fd;
}

/// A listening socket on a free loopback port, which is stored in `port`.
inline int Listen(int& port, int backlog) { return Bind(port, backlog); }

/// A loopback port that was free a moment ago and that nobody listens on: a place to start a
/// server at, or an address that refuses every connection.
inline int FreePort() {
    int port = 0;
    close(Bind(port, 0));
    return port;
}

/// A connected socket to a loopback port, or -1 when nobody takes the call.
inline int Dial(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address = Address(port);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    close(fd);
    return -1;
}

}  // namespace Loopback
