#pragma once

#include "platform/net/http_client.h"
#include "stress/dice.h"

#include <map>

namespace varnel {

/// A connection to the school that drops, delays, reorders, empties and garbles replies.
class BadLine {
public:
    explicit BadLine(Dice& dice);

    /// The share of replies that are spoiled, in percent.
    int spoiledPercent = 0;

    /// Call once a frame: delivers the delayed replies that are due.
    void tick();

private:
    void spoil(Dice& dice, HttpReply reply, HttpClient::Deliver deliver);

    Dice& dice_;
    std::multimap<long, std::function<void()>> delayed_; ///< By the frame they are due in.
    long frame_ = 0;
};

} // namespace varnel
