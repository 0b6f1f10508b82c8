#pragma once

#include <QTcpServer>

#include "web/http_connection.h"

/// Accepts the score list's connections and gives each its HttpConnection. Past
/// `maxConnections` open at once a new client gets 503 at once, so that the process never runs
/// out of file descriptors (the database needs some too).
class HttpListener : public QTcpServer {
public:
    HttpListener(const RequestLimits& limits, RequestHandler handler, int maxConnections);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    RequestLimits limits_;
    RequestHandler handler_;
    int maxConnections_;
    int openConnections_ = 0;
};
