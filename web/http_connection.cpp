#include "web/http_connection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>
#include <cerrno>

namespace {

/// How long an ended connection still reads and drops what the client sends, so that its last
/// answer is not lost to a reset.
constexpr int kLingerMs = 2'000;

QHostAddress PeerAddress(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return {};
    }
    return QHostAddress(reinterpret_cast<const sockaddr*>(&address));
}

}  // namespace

HttpConnection::HttpConnection(int socket, const RequestLimits& limits,
                               const RequestHandler& handler, QObject* parent)
    : QObject(parent),
      socket_(socket),
      limits_(limits),
      handler_(handler),
      peer_(PeerAddress(socket)),
      readable_(socket, QSocketNotifier::Read),
      writable_(socket, QSocketNotifier::Write) {
    writable_.setEnabled(false);
    connect(&readable_, &QSocketNotifier::activated, this, &HttpConnection::OnReadable);
    connect(&writable_, &QSocketNotifier::activated, this, &HttpConnection::Flush);
    for (QTimer* timer : {&requestTimer_, &idleTimer_, &lingerTimer_}) {
        timer->setSingleShot(true);
    }
    connect(&requestTimer_, &QTimer::timeout, this, [this] {
        Refuse(408, "The request did not arrive in time.", ReadHttpHead(buffer_, limits_).api);
    });
    connect(&idleTimer_, &QTimer::timeout, this, &HttpConnection::Close);
    connect(&lingerTimer_, &QTimer::timeout, this, &HttpConnection::Close);
    idleTimer_.start(limits_.idleTimeoutMs);
}

HttpConnection::~HttpConnection() {
    ::close(socket_);
}

void HttpConnection::OnReadable() {
    char chunk[16 * 1024];
    const qsizetype room = limits_.maxHeadBytes + limits_.MostBodyBytes() + 1 - buffer_.size();
    const ssize_t got =
        ::recv(socket_, chunk, ended_ ? sizeof chunk : std::min<qsizetype>(room, sizeof chunk), 0);
    if (got < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            Close();
        }
        return;
    }
    if (got == 0) {
        peerDone_ = true;
        readable_.setEnabled(false);
        if (ended_ && output_.isEmpty()) {
            Close();
            return;
        }
    } else if (!ended_) {
        buffer_.append(chunk, got);
    }
    AnswerWholeRequests();
}

void HttpConnection::AnswerWholeRequests() {
    // An answer given at once arrives inside the handler call; the loop carries on by itself.
    if (answering_) {
        return;
    }
    answering_ = true;
    while (!ended_ && !awaiting_ && !buffer_.isEmpty() &&
           output_.size() <= limits_.maxUnsentBytes) {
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
                Send("HTTP/1.1 100 Continue\r\n\r\n");
                continueSent_ = true;
            }
            break;
        }
        const HttpRequest request = MakeRequest(head);
        buffer_.remove(0, head.headBytes + head.contentLength);
        requestTimer_.stop();
        continueSent_ = false;
        awaiting_ = true;
        const bool headOnly = head.method == "HEAD";
        const bool close = head.close;
        handler_(request, [self = QPointer(this), headOnly, close](const HttpAnswer& answer) {
            if (self) {
                self->Deliver(answer, headOnly, close);
            }
        });
    }
    answering_ = false;
    if (ended_ || awaiting_) {
        return;
    }
    if (peerDone_) {
        // Whatever is left can never become a whole request.
        End();
    } else if (buffer_.isEmpty()) {
        idleTimer_.start(limits_.idleTimeoutMs);
    }
    UpdateReading();
}

HttpRequest HttpConnection::MakeRequest(const HttpHead& head) const {
    HttpRequest request;
    request.method = head.method;
    const QUrl url(QString::fromLatin1(head.target));
    request.path = url.path();
    request.query = QUrlQuery(url);
    request.headers = head.headers;
    request.body = buffer_.mid(head.headBytes, head.contentLength);
    request.remoteAddress = peer_;
    return request;
}

void HttpConnection::Deliver(const HttpAnswer& answer, bool headOnly, bool close) {
    awaiting_ = false;
    Send(SerializeAnswer(answer, headOnly, close));
    if (close) {
        End();
        return;
    }
    AnswerWholeRequests();
}

void HttpConnection::Refuse(int status, const QByteArray& reason, bool api) {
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
    Send(SerializeAnswer(answer, false, true));
    End();
}

void HttpConnection::Send(const QByteArray& bytes) {
    output_ += bytes;
    Flush();
}

void HttpConnection::Flush() {
    while (!output_.isEmpty() && !closed_) {
        const ssize_t sent = ::send(socket_, output_.constData(), output_.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                writable_.setEnabled(true);
                return;
            }
            if (errno != EINTR) {
                Close();
                return;
            }
            continue;
        }
        output_.remove(0, sent);
    }
    writable_.setEnabled(false);
    if (ended_ && !closed_) {
        // Closing with unread bytes would reset the connection and could discard the answer on
        // its way: the sending side is shut, and the rest is read and dropped until the client
        // closes or the linger time ends.
        ::shutdown(socket_, SHUT_WR);
        if (peerDone_) {
            Close();
        } else if (!lingerTimer_.isActive()) {
            lingerTimer_.start(kLingerMs);
        }
        return;
    }
    UpdateReading();
}

void HttpConnection::UpdateReading() {
    if (closed_ || peerDone_) {
        return;
    }
    const qsizetype capacity = limits_.maxHeadBytes + limits_.MostBodyBytes() + 1;
    readable_.setEnabled(ended_ ||
                         (buffer_.size() < capacity && output_.size() <= limits_.maxUnsentBytes));
}

void HttpConnection::End() {
    ended_ = true;
    buffer_.clear();
    requestTimer_.stop();
    idleTimer_.stop();
    if (!peerDone_) {
        readable_.setEnabled(true);
    }
    Flush();
}

void HttpConnection::Close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    readable_.setEnabled(false);
    writable_.setEnabled(false);
    requestTimer_.stop();
    idleTimer_.stop();
    lingerTimer_.stop();
    deleteLater();
}
