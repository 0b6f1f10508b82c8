#include "web/http_connection.h"

#include <sys/socket.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QUrl>

namespace {

/// How long a connection that is ending still reads and drops what the client sends, so that
/// its last answer is not lost to a reset.
constexpr int kLingerMs = 2'000;

}  // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, const RequestLimits& limits,
                               const RequestHandler& handler)
    : QObject(socket), socket_(socket), limits_(limits), handler_(handler) {
    requestTimer_.setSingleShot(true);
    idleTimer_.setSingleShot(true);
    connect(&requestTimer_, &QTimer::timeout, this, [this] {
        Refuse(408, "The request did not arrive in time.", ReadHttpHead(buffer_, limits_).api);
    });
    connect(&idleTimer_, &QTimer::timeout, socket_, &QTcpSocket::disconnectFromHost);
    connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::Pump);
    // A client that reads its answers slowly holds back the reading of its next requests.
    connect(socket_, &QTcpSocket::bytesWritten, this, &HttpConnection::Pump);
    idleTimer_.start(limits_.idleTimeoutMs);
}

void HttpConnection::Pump() {
    if (ended_) {
        socket_->readAll();
        return;
    }
    // Room for one whole request and the start of the next; the rest waits in the socket and
    // is taken as the requests before it are answered.
    const qsizetype capacity = limits_.maxHeadBytes + limits_.maxBodyBytes + 1;
    do {
        buffer_ += socket_->read(capacity - buffer_.size());
        AnswerWholeRequests();
    } while (!ended_ && !answering_ && socket_->bytesAvailable() > 0 && buffer_.size() < capacity &&
             socket_->bytesToWrite() <= limits_.maxUnsentBytes);
}

void HttpConnection::AnswerWholeRequests() {
    // Writing an answer can report bytes written at once; the loop below carries on by itself.
    if (answering_) {
        return;
    }
    answering_ = true;
    while (!ended_ && !buffer_.isEmpty() && socket_->bytesToWrite() <= limits_.maxUnsentBytes) {
        if (!requestTimer_.isActive()) {
            idleTimer_.stop();
            requestTimer_.start(limits_.requestTimeoutMs);
        }
        const HttpHead head = ReadHttpHead(buffer_, limits_);
        if (head.faultStatus != 0) {
            Refuse(head.faultStatus, head.fault, head.api);
            break;
        }
        if (!head.complete) {
            break;
        }
        if (buffer_.size() < head.headBytes + head.contentLength) {
            if (head.expectContinue && !continueSent_) {
                socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
                socket_->flush();
                continueSent_ = true;
            }
            break;
        }
        const HttpRequest request = MakeRequest(head);
        buffer_.remove(0, head.headBytes + head.contentLength);
        requestTimer_.stop();
        continueSent_ = false;
        socket_->write(SerializeAnswer(handler_(request), head.method == "HEAD", head.close));
        // Handed to the system at once: a client that has shut its sending side is dropped by
        // the socket as soon as it reads that end, with whatever was still waiting here.
        socket_->flush();
        if (head.close) {
            End();
        }
    }
    answering_ = false;
    if (buffer_.isEmpty() && !ended_) {
        idleTimer_.start(limits_.idleTimeoutMs);
    }
}

HttpRequest HttpConnection::MakeRequest(const HttpHead& head) const {
    HttpRequest request;
    request.method = head.method;
    const QUrl url(QString::fromLatin1(head.target));
    request.path = url.path();
    request.query = QUrlQuery(url);
    request.headers = head.headers;
    request.body = buffer_.mid(head.headBytes, head.contentLength);
    request.remoteAddress = socket_->peerAddress();
    return request;
}

void HttpConnection::Refuse(int status, const QByteArray& reason, bool api) {
    ended_ = true;
    HttpAnswer answer;
    answer.status = status;
    if (api) {
        answer.contentType = "application/json";
        answer.body = QJsonDocument(QJsonObject{{"error", QString::fromUtf8(reason)}})
                          .toJson(QJsonDocument::Compact);
    } else {
        answer.contentType = "text/plain; charset=utf-8";
        answer.body = reason + "\n";
    }
    answer.SetHeader("X-Content-Type-Options", "nosniff");
    socket_->write(SerializeAnswer(answer, false, true));
    socket_->flush();
    End();
}

void HttpConnection::End() {
    ended_ = true;
    buffer_.clear();
    requestTimer_.stop();
    idleTimer_.stop();
    // Closing with unread bytes would reset the connection and could discard the answer on its
    // way: the sending side is shut once the answer is out, and the rest is read and dropped
    // until the client closes or the linger time ends.
    socket_->setReadBufferSize(0);
    socket_->readAll();
    connect(socket_, &QTcpSocket::bytesWritten, this, &HttpConnection::ShutSendingSide);
    ShutSendingSide();
    QTimer::singleShot(kLingerMs, socket_, &QTcpSocket::abort);
}

void HttpConnection::ShutSendingSide() {
    if (socket_->bytesToWrite() == 0 && socket_->state() == QAbstractSocket::ConnectedState) {
        ::shutdown(static_cast<int>(socket_->socketDescriptor()), SHUT_WR);
    }
}
