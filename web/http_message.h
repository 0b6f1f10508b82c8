#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QUrlQuery>
#include <functional>
#include <utility>
#include <vector>

/// One request as the connection framed it: a well-formed head and its whole body.
struct HttpRequest {
    QByteArray method;
    QString path;  // decoded, without the query
    QUrlQuery query;
    std::vector<std::pair<QByteArray, QByteArray>> headers;  // names in lower case
    QByteArray body;
    QHostAddress remoteAddress;

    /// The first header of that name (lower case), or an empty text.
    QByteArray Value(QByteArrayView name) const;
};

/// One answer: status, body and headers; the connection adds Content-Length and Connection.
struct HttpAnswer {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;

    void SetHeader(const QByteArray& name, const QByteArray& value);
};

/// Called with the answer to a request, at once or later (a registration waits for its commit).
using AnswerCallback = std::function<void(const HttpAnswer&)>;

/// The answer as it goes on the wire. A HEAD request gets the head a GET would get, without
/// the body; `close` says the connection ends after it.
QByteArray SerializeAnswer(const HttpAnswer& answer, bool headOnly, bool close);
