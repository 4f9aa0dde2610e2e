/*
 * Takes the place of the HTTP client's transport, so that requests go through pass, which logs
 * them and then fails, holds, answers or transmits them. The rules set by command name decide
 * which, and restore drops those rules and sends on what was held.
 */
#include "support/wire.h"

#include <QUrl>

namespace varnel {
namespace {

// The form is joined to the address, so the command is found in either:
// "comando=login&usuario=a%20b" gives "login&usuario=a b".
QString describe(const HttpRequest& request) {
    const QString marker = "comando=";
    const QString text = request.address + (request.form ? '&' + *request.form : QByteArray());
    if (!text.contains(marker))
        return QUrl(request.address).path();
    return QUrl::fromPercentEncoding(text.section(marker, 1).toUtf8());
}

QString commandOf(const QString& description) {
    return description.section('&', 0, 0);
}

} // namespace

Wire::Wire() {
    HttpClient::current().transport = std::bind_front(&Wire::pass, this);
}

void Wire::pass(const HttpRequest& request, HttpClient::Deliver deliver) {
    sent_.append(request);
    untaken_.append(describe(request));
    const QString command = commandOf(untaken_.last());
    // The order settles what happens when several rules apply: offline wins over a hold, and a
    // hold over a fixed reply.
    if (isOffline_)
        deliver(HttpReply::failure("offline"));
    else if (holding_.contains(command))
        held_.append({request, deliver});
    else if (replies_.contains(command))
        deliver(replies_.value(command));
    else
        HttpClient::current().transmit(request, deliver);
}

QStringList Wire::takeRequests() {
    return std::exchange(untaken_, {});
}

QStringList Wire::takeRequests(const QString& command) {
    QStringList requests = takeRequests();
    requests.removeIf([&](const QString& request) { return commandOf(request) != command; });
    return requests;
}

HttpReply Wire::pageWith(const QString& payload) {
    const QString page = "<html><span id=\"Label1\">" + payload + "</span></html>";
    return HttpReply::withStatus(200, page.toUtf8());
}

void Wire::answer(const QString& command, const QString& payload) {
    reply(command, pageWith(payload));
}

void Wire::reply(const QString& command, const HttpReply& reply) {
    replies_.insert(command, reply);
}

void Wire::letGo(int index) {
    if (index >= held_.size())
        throw std::out_of_range("No such request is held");
    // It goes out by transmit and not through pass again, which would log it twice and could hold
    // it anew.
    const auto [request, deliver] = held_.takeAt(index);
    HttpClient::current().transmit(request, deliver);
}

void Wire::answerHeld(int index, const QString& payload) {
    if (index >= held_.size())
        throw std::out_of_range("No such request is held");
    held_.takeAt(index).second(pageWith(payload));
}

void Wire::restore() {
    // The rules go first: a request made in response to one let go could otherwise be held again
    // and keep the loop running.
    isOffline_ = false;
    replies_.clear();
    holding_.clear();
    while (!held_.isEmpty())
        letGo();
}

} // namespace varnel
