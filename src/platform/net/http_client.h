#pragma once

#include "platform/net/http.h"
#include "platform/service.h"

#include <QObject>

class QSslConfiguration;

namespace varnel {

class HttpClient : public Service<HttpClient> {
public:
    using Deliver = std::function<void(HttpReply)>;
    using Transport = std::function<void(const HttpRequest&, Deliver)>;

    HttpClient();
    ~HttpClient();

    /// What every request goes through: transmit(), unless a test puts itself in between.
    Transport transport;

    /// Sends the request once, on a connection of its own.
    void transmit(const HttpRequest& request, Deliver deliver);
    int requestsSent() const { return sent_; }
    int requestsOutstanding() const { return outstanding_; }

private:
    const QSslConfiguration& tls();

    std::unique_ptr<QSslConfiguration> tls_;
    /// Owns the requests under way; those still open when the app ends are dropped unanswered.
    std::unique_ptr<QObject> exchanges_;
    int sent_ = 0;
    int outstanding_ = 0;
};

} // namespace varnel
