/*
 * Reads the head of the request at the front of a connection's buffer and checks it against HTTP's
 * rules and the server's limits. ReadHttpHead is meant to be called again each time more bytes
 * arrive. It returns a head that is incomplete but without fault while the bytes may still become
 * valid, and a fault as soon as they cannot. Faults carry a status and a sentence, and keep
 * whatever was already read, such as whether the target lies under /api/. RequestLimits gives the
 * body limit per method and path.
 */
#include "web/http_head.h"

#include <QList>
#include <algorithm>

namespace {

const QByteArray kHeadEnd = "\r\n\r\n";

bool IsTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArray("!#$%&'*+-.^_`|~").contains(c);
}

bool IsToken(QByteArrayView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

bool IsVisible(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

// Bytes from 0x80 up pass, because the char is first taken as unsigned.
bool IsFieldValue(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
    });
}

/// Whether a line still arriving can become a request line (ASCII without control bytes) or a
/// header line (no control bytes but tab).
bool IsArrivingLine(QByteArrayView line, bool requestLine) {
    // A line still arriving may end with the CR whose LF has not come yet.
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    return requestLine
               ? std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7f; })
               : IsFieldValue(line);
}

// Example: the gathered value "keep-alive,Close," splits into "keep-alive", "Close" and "", and
// the second matches without regard to case.
bool HasToken(const QByteArray& list, QByteArrayView token) {
    const QList<QByteArray> items = list.split(',');
    return std::any_of(items.begin(), items.end(), [token](const QByteArray& item) {
        return item.trimmed().compare(token, Qt::CaseInsensitive) == 0;
    });
}

// Takes the head by value, so fields already read stay set for the refusal.
HttpHead Fault(HttpHead head, int status, const QByteArray& reason) {
    head.faultStatus = status;
    head.fault = reason;
    return head;
}

}  // namespace

// Only POST gets a larger allowance, and the path is compared raw, before any decoding. For
// example "/x?a=1" is looked up as "/x".
int RequestLimits::BodyLimit(QByteArrayView method, QByteArrayView target) const {
    if (method != "POST") {
        return maxBodyBytes;
    }
    const qsizetype query = target.indexOf('?');
    const QByteArrayView path = query < 0 ? target : target.first(query);
    for (const BodyAllowance& allowance : largerBodies) {
        if (path == allowance.path) {
            return allowance.maxBodyBytes;
        }
    }
    return maxBodyBytes;
}

int RequestLimits::MostBodyBytes() const {
    int most = maxBodyBytes;
    for (const BodyAllowance& allowance : largerBodies) {
        most = std::max(most, allowance.maxBodyBytes);
    }
    return most;
}

HttpHead ReadHttpHead(QByteArrayView bytes, const RequestLimits& limits) {
    HttpHead head;
    const qsizetype end = bytes.indexOf(kHeadEnd);
    head.complete = end >= 0;
    const QByteArrayView text = head.complete ? bytes.first(end + kHeadEnd.size()) : bytes;
    // This is checked on incomplete text too, so a head that never ends is refused once it passes
    // the limit.
    if (text.size() > limits.maxHeadBytes) {
        return Fault(head, 431, "The request line and headers are too long.");
    }
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    // The last piece is a line still arriving (or empty after the final line end).
    const qsizetype completeLines = head.complete ? lines.size() - 2 : lines.size() - 1;
    int hosts = 0;
    QByteArray connection;
    QByteArray expect;
    qint64 contentLength = -1;
    for (qsizetype i = 0; i < completeLines; ++i) {
        if (!lines[i].endsWith('\r')) {
            return Fault(head, 400, "Lines must end with CR LF.");
        }
        const QByteArrayView line = QByteArrayView(lines[i]).chopped(1);
        if (i == 0) {
            const QList<QByteArray> words = line.toByteArray().split(' ');
            // This is set before the line is checked, so a malformed request to /api/ is still
            // refused as JSON.
            if (words.size() == 3) {
                head.api = words[1].startsWith("/api/");
            }
            if (words.size() != 3 || !IsToken(words[0]) || !words[1].startsWith('/') ||
                !IsVisible(words[1]) || (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0")) {
                return Fault(head, 400, "The request line is not METHOD /PATH HTTP/1.1.");
            }
            head.method = words[0];
            head.target = words[1];
            head.http10 = words[2] == "HTTP/1.0";
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // A colon at position 0 means an empty name, and a space before the colon fails IsToken.
        if (colon <= 0 || !IsToken(line.first(colon)) || !IsFieldValue(line.sliced(colon + 1))) {
            return Fault(head, 400, "A header line is not NAME: VALUE.");
        }
        const QByteArray name = line.first(colon).toByteArray().toLower();
        const QByteArray value = line.sliced(colon + 1).toByteArray().trimmed();
        if (name == "transfer-encoding") {
            return Fault(head, 411, "Send the body with a Content-Length header.");
        }
        if (name == "content-length") {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            // When Content-Length is repeated, every copy must carry the same number.
            if (!ok || length < 0 || !IsToken(value) ||
                (contentLength >= 0 && length != contentLength)) {
                return Fault(head, 400, "The Content-Length header is not one whole number.");
            }
            // The limit is checked as soon as the header is read, before any body byte is
            // buffered.
            const int limit = limits.BodyLimit(head.method, head.target);
            if (length > limit) {
                return Fault(
                    head, 413,
                    "The request body is larger than " + QByteArray::number(limit) + " bytes.");
            }
            contentLength = length;
        } else if (name == "host") {
            ++hosts;
        } else if (name == "connection") {
            // Every Connection header is gathered into one comma list, so HasToken sees them all.
            connection += value + ",";
        } else if (name == "expect") {
            expect = value;
        }
        head.headers.emplace_back(name, value);
    }
    if (!head.complete) {
        // When no line is complete yet, the arriving line is the request line.
        if (!IsArrivingLine(lines.last(), completeLines == 0)) {
            // Refused at once rather than when the line is complete, which may be never.
            return Fault(head, 400, "The request holds bytes that HTTP does not allow there.");
        }
        return head;
    }
    // A name-based host needs its name; a proxy could not tell two Host headers apart.
    if (hosts > 1 || (hosts == 0 && !head.http10)) {
        return Fault(head, 400, "The request needs exactly one Host header.");
    }
    // An Expect header from an HTTP/1.0 client is ignored.
    if (!expect.isEmpty() && !head.http10) {
        if (expect.compare("100-continue", Qt::CaseInsensitive) != 0) {
            return Fault(head, 417, "The only expectation this server meets is 100-continue.");
        }
        head.expectContinue = true;
    }
    // The body begins at this offset in the buffer.
    head.headBytes = text.size();
    // -1 means no Content-Length was sent, and that counts as an empty body.
    head.contentLength = std::max<qint64>(contentLength, 0);
    // HTTP/1.0 clients read the answer to its end, so the connection ends with it.
    head.close = head.http10 || HasToken(connection, "close");
    return head;
}
