#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <functional>

#include "web/http_head.h"
#include "web/http_message.h"

class QTcpSocket;

using RequestHandler = std::function<HttpAnswer(const HttpRequest&)>;

/// One client connection: frames its requests as the bytes arrive, answers them in the order
/// they came (pipelined ones too) and keeps the connection open unless the client asked to end
/// it. A request that breaks a rule gets its 4xx answer, after the answers of the requests before
/// it, and the connection is closed.
class HttpConnection : public QObject {
public:
    HttpConnection(QTcpSocket* socket, const RequestLimits& limits, const RequestHandler& handler);

private:
    /// Takes the bytes that have arrived, as far as the buffer allows, and answers what is whole.
    void Pump();
    void AnswerWholeRequests();
    HttpRequest MakeRequest(const HttpHead& head) const;
    void Refuse(int status, const QByteArray& reason, bool api);
    /// Sends what is written and ends the connection; nothing more is read as a request.
    void End();
    void ShutSendingSide();

    QTcpSocket* socket_;
    RequestLimits limits_;
    const RequestHandler& handler_;
    QByteArray buffer_;
    bool ended_ = false;  // refused, or the last answer sent: nothing more is read
    bool continueSent_ = false;
    bool answering_ = false;
    QTimer requestTimer_;
    QTimer idleTimer_;
};
