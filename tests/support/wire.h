#pragma once

#include "platform/net/http_client.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace varnel {

/// Sits between the app and the school: it records every request, and can answer, fail or hold
/// chosen ones. A request is known by its command's name or, failing that, by its address's path.
class Wire {
public:
    Wire();

    /// Each request since the last call, decoded, as "login&usuario=aluno&senha=varnel".
    QStringList takeRequests();
    /// The same, for one command only; the others are dropped.
    QStringList takeRequests(const QString& command);
    /// Every request so far, as it was sent.
    const QList<HttpRequest>& sent() const { return sent_; }

    /// While offline every request fails as a dead connection does.
    void setOffline(bool offline) { isOffline_ = offline; }
    /// From now on the command gets this payload, or this reply, and does not reach the school.
    void answer(const QString& command, const QString& payload);
    void reply(const QString& command, const HttpReply& reply);
    void fail(const QString& command) { reply(command, HttpReply::failure("cut by the test")); }
    /// From now on the command's requests wait until they are let go.
    void hold(const QString& command) { holding_.insert(command); }
    /// Sends on one held request; 0 is the oldest.
    void letGo(int index = 0);
    /// Gives one held request this payload instead, as the school would answer it.
    void answerHeld(int index, const QString& payload);
    /// Undoes all of the above and lets every held request go.
    void restore();

private:
    static HttpReply pageWith(const QString& payload);
    void pass(const HttpRequest& request, HttpClient::Deliver deliver);

    QList<HttpRequest> sent_;
    QStringList untaken_;
    QHash<QString, HttpReply> replies_;
    QSet<QString> holding_;
    QList<std::pair<HttpRequest, HttpClient::Deliver>> held_;
    bool isOffline_ = false;
};

} // namespace varnel
