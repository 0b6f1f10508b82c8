#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>

#include "web/http_head.h"
#include "web/http_message.h"

using RequestHandler = std::function<void(const HttpRequest&, AnswerCallback)>;

/// One client connection on its socket: frames its requests as the bytes arrive, answers them
/// in the order they came (pipelined ones too, one at a time) and keeps the connection open
/// unless the client asked to end it. A request that breaks a rule gets its 4xx answer, after
/// the answers of the requests before it, and the connection is closed. A client that has shut
/// its sending side still gets the answers to the requests it sent. The socket is read and
/// written directly, so that the end of the client's bytes never drops an answer still owed.
class HttpConnection : public QObject {
public:
    HttpConnection(int socket, const RequestLimits& limits, const RequestHandler& handler,
                   QObject* parent);
    ~HttpConnection() override;
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

private:
    void OnReadable();
    void AnswerWholeRequests();
    HttpRequest MakeRequest(const HttpHead& head) const;
    void Deliver(const HttpAnswer& answer, bool headOnly, bool close);
    void Refuse(int status, const QByteArray& reason, bool api);
    void Send(const QByteArray& bytes);
    void Flush();
    /// Reads while there is room and the client reads its answers.
    void UpdateReading();
    /// Sends what is owed and ends the connection; nothing more is read as a request.
    void End();
    void Close();

    int socket_;
    RequestLimits limits_;
    const RequestHandler& handler_;
    QHostAddress peer_;
    QSocketNotifier readable_;
    QSocketNotifier writable_;
    QByteArray buffer_;      // bytes of requests not answered yet
    QByteArray output_;      // answers not sent yet
    bool peerDone_ = false;  // the client shut its sending side
    bool ended_ = false;     // refused, or the last answer given: nothing more is read
    bool closed_ = false;
    bool awaiting_ = false;   // a request is with the handler
    bool answering_ = false;  // inside the loop that answers whole requests
    bool continueSent_ = false;
    QTimer requestTimer_;
    QTimer idleTimer_;
    QTimer lingerTimer_;
};
