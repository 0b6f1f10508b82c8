#include "web/http_listener.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QTcpSocket>

HttpListener::HttpListener(const RequestLimits& limits, RequestHandler handler, int maxConnections)
    : limits_(limits), handler_(std::move(handler)), maxConnections_(maxConnections) {}

void HttpListener::incomingConnection(qintptr socketDescriptor) {
    if (openConnections_ >= maxConnections_) {
        // Best effort on a fresh socket: the answer fits in its send buffer or is dropped.
        static const QByteArray busy =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
            "Content-Length: 42\r\nRetry-After: 5\r\nConnection: close\r\n\r\n"
            "The server is busy. Please try again soon.";
        [[maybe_unused]] const auto sent =
            ::send(static_cast<int>(socketDescriptor), busy.constData(), busy.size(),
                   MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(static_cast<int>(socketDescriptor));
        return;
    }
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    ++openConnections_;
    connect(socket, &QObject::destroyed, this, [this] { --openConnections_; });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // An answer may leave in more than one write; without this the second one waits for the
    // client's delayed acknowledgement, some 40 ms on every request.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setReadBufferSize(limits_.maxHeadBytes + limits_.maxBodyBytes);
    new HttpConnection(socket, limits_, handler_);
}
