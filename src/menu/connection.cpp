/*
 * Fetches one configured address to learn whether the device is online, with a sign shown for as
 * long as that takes. checkConnection awaits probeInternet and hands on only whether the reply was
 * ok; showOffline probes nothing, so its callers decide when it applies.
 */
#include "menu/connection.h"

#include "app/language.h"
#include "platform/settings.h"

namespace varnel::menu {

Task<HttpReply> probeInternet(Node sign) {
    sign.show();
    const HttpReply reply = co_await http::get(settings().probeAddress);
    sign.hide();
    co_return reply;
}

Routine checkConnection(Node sign, std::function<void(bool)> action) {
    const HttpReply reply = co_await probeInternet(sign);
    action(reply.ok());
}

void showOffline(const Node& panel, const Label& message) {
    constexpr Translated explanation{
        "Para visualizar as informações o dispositivo deve estar conectado à internet.",
        "To view the information the device must be connected to the internet.",
        "Para ver la información, el dispositivo debe estar conectado a Internet."};
    panel.show();
    message.setText(explanation.text());
}

} // namespace varnel::menu
