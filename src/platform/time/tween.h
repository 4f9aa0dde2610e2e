#pragma once

#include "platform/scene/node.h"
#include "platform/time/ease.h"

#include <functional>
#include <memory>

namespace varnel {

struct TweenState;

/// Refers to a running tween, to set it up or to stop it:
///
///     tween::scale(star, {2, 2}, 0.5).ease(Ease::EaseOutBack).delay(1);
///
/// A tween starts from the value it finds when its delay ends, follows game time, eases out
/// quadratically unless told otherwise, and ends early only when it is killed or its node
/// destroyed.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween ease(Ease ease) const;
    Tween delay(double seconds) const;
    Tween loops(int passes, Loop kind = Loop::Restart) const;
    /// The handler must not outlive what it captures: tween a node of the same scene.
    Tween onComplete(std::function<void()> handler) const;

    bool isRunning() const;
    void kill() const;
    /// A paused tween holds its value, and its time stands still until it is resumed.
    void setPaused(bool paused) const;

private:
    std::weak_ptr<TweenState> state_;
};

namespace tween {

Tween position(Node node, Vec2 to, double seconds);
Tween worldPosition(Node node, Vec2 to, double seconds);
Tween scale(Node node, Vec2 to, double seconds);
Tween rotation(Node node, double toDegrees, double seconds);
/// A number property of the node's item, such as "fillAmount".
Tween property(Node node, const char* name, double to, double seconds);
/// Any number, for as long as `owner` lives.
Tween value(Node owner, double from, double to, double seconds, std::function<void(double)> apply);
/// A linear fade of the node's alpha. Unlike other tweens it replaces the node's earlier fade.
Tween crossFade(Node node, double toAlpha, double seconds);
void killAll(Node node);

} // namespace tween
} // namespace varnel
