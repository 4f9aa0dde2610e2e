/*
 * Puts itself between the app's HTTP client and the network, and spoils a share of the replies.
 * Requests go out unchanged; a spoiled reply is replaced, damaged or held back when it arrives.
 * Held replies wait in a map ordered by frame until tick() reaches them. The installed handler
 * refers to this object, which must therefore outlive its use.
 */
#include "stress/bad_line.h"

#include "app/service/command.h"
#include "platform/time/clock.h"

namespace varnel {
namespace {

constexpr int longestDelayFrames = 8 * framesPerSecond;

HttpReply page(const QByteArray& payload) {
    return HttpReply::withStatus(200, "\"Label1\">" + payload + '<');
}

} // namespace

BadLine::BadLine(Dice& dice) : dice_(dice) {
    HttpClient::current().transport = [this](const HttpRequest& request,
                                             HttpClient::Deliver deliver) {
        // The dice are thrown now, in the order of the requests, so that a seed repeats its run.
        const bool isSpoiled = dice_.percent(spoiledPercent);
        // Replies arrive in an unpredictable order, so each request gets dice of its own, seeded
        // now.
        Dice own(dice_.below(INT_MAX));
        HttpClient::current().transmit(request, [=, this](HttpReply reply) mutable {
            isSpoiled ? spoil(own, std::move(reply), deliver) : deliver(std::move(reply));
        });
    };
}

void BadLine::spoil(Dice& dice, HttpReply reply, HttpClient::Deliver deliver) {
    const std::optional<QString> payload = payloadOf(reply.body);
    switch (dice.below(6)) {
    case 0: return deliver(HttpReply::failure("dropped"));
    case 1: return deliver(HttpReply::withStatus(dice.oneOf(std::array{200, 400, 404, 500})));
    case 2: return deliver(page(dice.percent(50) ? "" : "0"));
    case 3:
        // Damages just the payload if there is one, so that the page around it stays intact.
        return deliver(payload ? page(dice.damage(payload->toUtf8()))
                               : HttpReply::withStatus(200, dice.damage(reply.body)));
    // Takes the two remaining throws of six. Different delays let a later reply overtake an
    // earlier one.
    default: delayed_.emplace(frame_ + dice.below(longestDelayFrames), [=] { deliver(reply); });
    }
}

void BadLine::tick() {
    ++frame_;
    while (!delayed_.empty() && delayed_.begin()->first <= frame_)
        delayed_.extract(delayed_.begin()).mapped()();
}

} // namespace varnel
