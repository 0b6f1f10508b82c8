#include "web/http_listener.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

HttpListener::HttpListener(const RequestLimits& limits, RequestHandler handler, int maxConnections)
    : limits_(limits), handler_(std::move(handler)), maxConnections_(maxConnections) {}

void HttpListener::incomingConnection(qintptr socketDescriptor) {
    const int socket = static_cast<int>(socketDescriptor);
    if (openConnections_ >= maxConnections_) {
        // Best effort on a fresh socket: the answer fits in its send buffer or is dropped.
        static const QByteArray busy =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
            "Content-Length: 42\r\nRetry-After: 5\r\nConnection: close\r\n\r\n"
            "The server is busy. Please try again soon.";
        [[maybe_unused]] const auto sent =
            ::send(socket, busy.constData(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(socket);
        return;
    }
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    // An answer may leave in more than one write; without this the second one waits for the
    // client's delayed acknowledgement, some 40 ms on every request.
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    auto* connection = new HttpConnection(socket, limits_, handler_, this);
    ++openConnections_;
    connect(connection, &QObject::destroyed, this, [this] { --openConnections_; });
}
