/*
 * Moves node values and plain numbers over game time. The functions in `tween` build a TweenState
 * and hand it to the Tweener, which owns it, while callers get a Tween with a weak reference. Each
 * advance() steps the tweens that are due and then drops those that are over. Killing merely sets
 * a flag, so it can happen from within a tween's own handlers.
 */
#include "platform/time/tweener.h"

#include "platform/time/clock.h"

namespace varnel {
namespace {

/// `passesDone` counts whole and begun passes, so 1.5 is half-way through the second.
double progressAfter(double passesDone, Tween::Loop loop) {
    // A whole number belongs to the end of a pass, not to the start of the next: 2 gives pass 1
    // with progress 1, which leaves Restart at the target and Yoyo back at the start. During the
    // second pass, 1.25 gives 0.25, or 0.75 for Yoyo. The maximum keeps 0 in the first pass.
    const double pass = std::max(0.0, std::ceil(passesDone) - 1);
    const double progress = passesDone - pass;
    const bool goesBack = loop == Tween::Loop::Yoyo && std::fmod(pass, 2) == 1;
    return goesBack ? 1 - progress : progress;
}

void step(TweenState& tween) {
    tween.elapsed += gameClock().deltaTime();
    // A delay is negative elapsed time: delay(1) starts at -1 and nothing is applied until it
    // reaches 0.
    if (tween.elapsed < 0)
        return;
    // The start value is read here, once, so changes made to the node during the delay count.
    if (!tween.apply)
        tween.apply = tween.begin();

    const bool hasEnd = tween.passes != Tween::endless;
    // A duration of zero or less ends at once, even for an endless tween, which also keeps the
    // division below from dividing by zero. Two passes of 0.5 seconds end at 1.
    tween.isOver = tween.seconds <= 0 ||
                   (hasEnd && tween.elapsed + timeToleranceSeconds >= tween.seconds * tween.passes);
    const double passesDone =
        tween.isOver ? std::max(tween.passes, 1) : tween.elapsed / tween.seconds;
    // Kept from before apply(), which may kill the tween and set isOver: a killed tween must not
    // report completion.
    const bool completes = tween.isOver;
    tween.apply(eased(tween.ease, progressAfter(passesDone, tween.loop)));
    if (completes && tween.onComplete)
        tween.onComplete();
}

// `read` and `write` may be member functions of Node or callables taking one, hence std::invoke.
// The outer lambda waits for the first step; the inner one keeps the start value found then.
template <class Read, class Value, class Write>
TweenState animation(Node node, Read read, Value to, double seconds, Write write) {
    TweenState state;
    state.node = node;
    state.seconds = seconds;
    state.begin = [=]() -> TweenState::Apply {
        return [=, from = std::invoke(read, node)](double way) {
            // `way` may leave 0 to 1 with eases that overshoot: from 10 to 30, a way of 1.1 gives
            // 32.
            std::invoke(write, node, from * (1 - way) + to * way);
        };
    };
    return state;
}

Tween launch(TweenState state) {
    return Tweener::current().add(std::move(state));
}

} // namespace

Tween Tweener::add(TweenState state) {
    state.createdInFrame = gameClock().frame();
    return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

// Marks without erasing, because a handler may call it while advance() walks the list.
void Tweener::killIf(const std::function<bool(const TweenState&)>& matches) {
    for (const auto& tween : tweens_)
        tween->isOver = tween->isOver || matches(*tween);
}

void Tweener::advance() {
    // The count is taken beforehand and the states live on the heap, so a handler can add tweens
    // without disturbing the loop or the reference. A new tween takes its first step in a later
    // frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        tween.isOver = tween.isOver || !tween.node;
        if (!tween.isOver && !tween.isPaused && tween.createdInFrame < gameClock().frame())
            step(tween);
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->isOver; });
}

// This and the other setters do nothing once the tween has been dropped, and return the handle for
// chaining.
Tween Tween::ease(Ease ease) const {
    if (const auto state = state_.lock())
        state->ease = ease;
    return *this;
}

Tween Tween::delay(double seconds) const {
    // Replaces the elapsed time. On a tween already under way it rewinds the time but keeps the
    // start value already read.
    if (const auto state = state_.lock())
        state->elapsed = -seconds;
    return *this;
}

Tween Tween::loops(int passes, Loop kind) const {
    if (const auto state = state_.lock()) {
        state->passes = passes;
        state->loop = kind;
    }
    return *this;
}

Tween Tween::onComplete(std::function<void()> handler) const {
    if (const auto state = state_.lock())
        state->onComplete = std::move(handler);
    return *this;
}

bool Tween::isRunning() const {
    const auto state = state_.lock();
    return state && !state->isOver;
}

void Tween::kill() const {
    if (const auto state = state_.lock())
        state->isOver = true;
}

void Tween::setPaused(bool paused) const {
    if (const auto state = state_.lock())
        state->isPaused = paused;
}

Tween tween::position(Node node, Vec2 to, double seconds) {
    return launch(animation(node, &Node::position, to, seconds, &Node::setPosition));
}

Tween tween::worldPosition(Node node, Vec2 to, double seconds) {
    return launch(animation(node, &Node::worldPosition, to, seconds, &Node::setWorldPosition));
}

Tween tween::scale(Node node, Vec2 to, double seconds) {
    return launch(animation(node, &Node::scale, to, seconds, &Node::setScale));
}

Tween tween::rotation(Node node, double toDegrees, double seconds) {
    return launch(animation(node, &Node::rotation, toDegrees, seconds, &Node::setRotation));
}

Tween tween::property(Node node, const char* name, double to, double seconds) {
    // Only the pointer is captured, so the name must outlive the tween, as a string literal does.
    const auto read = [name](const Node& of) { return of.get(name).toDouble(); };
    const auto write = [name](const Node& of, double number) { of.set(name, number); };
    return launch(animation(node, read, to, seconds, write));
}

Tween tween::value(Node owner, double from, double to, double seconds,
                   std::function<void(double)> apply) {
    // The node is ignored here; `owner` serves only to end the tween when it is destroyed.
    const auto read = [from](const Node&) { return from; };
    const auto write = [apply = std::move(apply)](const Node&, double number) { apply(number); };
    return launch(animation(owner, read, to, seconds, write));
}

Tween tween::crossFade(Node node, double toAlpha, double seconds) {
    // Done before the launch, or the new fade would match too. The earlier fade ends without its
    // onComplete, and the new one starts from the alpha it had reached.
    Tweener::current().killIf(
        [&](const TweenState& tween) { return tween.isCrossFade && tween.node == node; });
    TweenState fade = animation(node, &Node::alpha, toAlpha, seconds, &Node::setAlpha);
    fade.isCrossFade = true;
    fade.ease = Ease::Linear;
    return launch(std::move(fade));
}

void tween::killAll(Node node) {
    Tweener::current().killIf([&](const TweenState& tween) { return tween.node == node; });
}

} // namespace varnel
