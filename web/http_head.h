#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <utility>
#include <vector>

/// A larger body allowed for POST requests to one path: a score registration may carry a
/// replay.
struct BodyAllowance {
    QByteArray path;  // the target without its query, as it arrives
    int maxBodyBytes = 0;
};

/// Limits that every request must keep.
struct RequestLimits {
    int maxHeadBytes = 8 * 1024;
    int maxBodyBytes = 4 * 1024;
    std::vector<BodyAllowance> largerBodies;
    /// A request must arrive whole within this time.
    int requestTimeoutMs = 10'000;
    /// A kept-alive connection with no request is closed after this time.
    int idleTimeoutMs = 30'000;
    /// Answers a client has not read yet; past this the connection reads no further requests.
    int maxUnsentBytes = 256 * 1024;

    /// The body limit of a request with this method and target.
    int BodyLimit(QByteArrayView method, QByteArrayView target) const;
    /// The largest body any request may have.
    int MostBodyBytes() const;
};

/// The head of the request at the front of a connection's bytes, read as far as it has arrived.
/// A fault is found as early as the bytes show it, so that nothing unbounded is ever buffered.
struct HttpHead {
    int faultStatus = 0;  // 0 while the head is well formed so far
    QByteArray fault;     // the reason, when faultStatus is set
    bool complete = false;
    qsizetype headBytes = 0;  // the request line and headers with their final empty line
    QByteArray method;
    QByteArray target;
    bool http10 = false;
    bool api = false;  // the target lies under /api/, so a refusal is JSON
    std::vector<std::pair<QByteArray, QByteArray>> headers;  // names in lower case
    qint64 contentLength = 0;
    bool close = false;           // the connection ends after the answer
    bool expectContinue = false;  // the client waits for 100 Continue before its body
};

HttpHead ReadHttpHead(QByteArrayView bytes, const RequestLimits& limits);
