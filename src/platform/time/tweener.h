#pragma once

#include "platform/service.h"
#include "platform/time/tween.h"

#include <vector>

namespace varnel {

struct TweenState {
    /// Puts the animated value at a fraction of its way, 0 to 1 or a little beyond.
    using Apply = std::function<void(double)>;

    Node node;
    double seconds = 0;
    std::function<Apply()> begin; ///< Reads the start value.
    Apply apply;
    std::function<void()> onComplete;
    Ease ease = Ease::EaseOutQuad;
    Tween::Loop loop = Tween::Loop::Restart;
    int passes = 1;
    double elapsed = 0; ///< Negative during the delay.
    std::int64_t createdInFrame = 0;
    bool isCrossFade = false;
    bool isPaused = false;
    bool isOver = false;
};

class Tweener : public Service<Tweener> {
public:
    Tween add(TweenState state);
    void killIf(const std::function<bool(const TweenState&)>& matches);
    void advance();

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

} // namespace varnel
