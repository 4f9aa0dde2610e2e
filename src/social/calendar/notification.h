#pragma once

#include <functional>
#include <map>

namespace varnel {

/// Calls its subscribers at once, in the order they subscribed.
template <class... Arguments>
class Notification {
public:
    using Subscriber = std::function<void(Arguments...)>;
    using Subscription = int;

    Subscription subscribe(Subscriber subscriber) {
        subscribers_[++newest_] = std::move(subscriber);
        return newest_;
    }

    /// Safe to call from a subscriber.
    void unsubscribe(Subscription subscription) { subscribers_.erase(subscription); }

    void raise(Arguments... arguments) const {
        for (const auto& [subscription, subscriber] : std::map(subscribers_))
            subscriber(arguments...);
    }

private:
    std::map<Subscription, Subscriber> subscribers_;
    Subscription newest_ = 0;
};

} // namespace varnel
