/*
 * Turns an HttpAnswer into the bytes of an HTTP/1.1 answer and looks up header values by name.
 */
#include "web/http_message.h"

#include <algorithm>

namespace {

// Any status not listed gets the phrase "Status", because clients act on the number.
QByteArray ReasonPhrase(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 303:
            return "See Other";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 415:
            return "Unsupported Media Type";
        case 417:
            return "Expectation Failed";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

}  // namespace

// The names are compared exactly, so the caller must pass lower case. The first match wins.
QByteArray HttpRequest::Value(QByteArrayView name) const {
    const auto found = std::find_if(headers.begin(), headers.end(),
                                    [name](const auto& header) { return header.first == name; });
    return found == headers.end() ? QByteArray() : found->second;
}

// Any header of that name, in any case, is replaced in place. Otherwise it is added at the end, so
// each name appears at most once.
void HttpAnswer::SetHeader(const QByteArray& name, const QByteArray& value) {
    const auto found = std::find_if(headers.begin(), headers.end(), [&name](const auto& header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (found != headers.end()) {
        found->second = value;
    } else {
        headers.emplace_back(name, value);
    }
}

// The order is the status line, then Content-Type if set, Content-Length, the answer's own
// headers, and Connection. For example a 404 with body "no" that keeps the connection gives
// "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nno".
QByteArray SerializeAnswer(const HttpAnswer& answer, bool headOnly, bool close) {
    QByteArray wire = "HTTP/1.1 " + QByteArray::number(answer.status) + " " +
                      ReasonPhrase(answer.status) + "\r\n";
    if (!answer.contentType.isEmpty()) {
        wire += "Content-Type: " + answer.contentType + "\r\n";
    }
    // This is the body's size even when headOnly is set, so a HEAD answer announces the length a
    // GET would get.
    wire += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto& [name, value] : answer.headers) {
        wire += name + ": " + value + "\r\n";
    }
    wire += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    if (!headOnly) {
        wire += answer.body;
    }
    return wire;
}
