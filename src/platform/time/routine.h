#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// A routine is a coroutine that a component starts and owns:
//
//     Routine Quiz::countDown() {
//         co_await seconds(1);
//         const Answer answer = co_await Command("pega_rank").with("id", id).send();
//     }
//     start(countDown());
//
// Routines take their arguments by value, since they outlive the call. g++ 12 frees an aggregate or
// a lambda twice when it is a temporary inside a co_await expression: name it first.

namespace varnel {

/// Something a routine waits for. The routine goes on in a later frame, never in the same one.
class Wait {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    explicit Wait(std::function<bool()> isOver, Phase phase = Phase::AfterUpdate)
        : isOver_(std::move(isOver)), phase_(phase) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}

private:
    std::function<bool()> isOver_;
    Phase phase_;
};

/// Game time: it stands still while the time scale is 0.
[[nodiscard]] Wait seconds(double duration);
[[nodiscard]] Wait nextFrame();
/// The one wait that may end in the frame it began in, after every update.
[[nodiscard]] Wait endOfFrame();
/// The condition must be a named variable: g++ 12 destroys a capturing lambda twice when it is a
/// temporary inside a co_await expression and the routine ends at that wait.
template <class Condition>
[[nodiscard]] Wait until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition>, "Name the condition before awaiting it");
    return Wait(std::function<bool()>(condition));
}

namespace detail {

template <class T>
struct TaskResult {
    void return_value(T result) { value = std::move(result); }
    T take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void take() {}
};

struct ResumeCaller {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
        return finished.promise().caller;
    }
    void await_resume() const noexcept {}
};

} // namespace detail

/// A routine with a result. It does nothing until a component starts it or a routine awaits it.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        detail::ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { std::terminate(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_)
            handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        handle_.promise().caller = caller;
        return handle_;
    }
    T await_resume() { return handle_.promise().take(); }

private:
    friend class RoutineRun;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

using Routine = Task<void>;

class RoutineRun;

/// Refers to a started routine; it may be dropped without affecting the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool isRunning() const;
    /// A routine that stops itself still runs up to its next wait.
    void stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

} // namespace varnel
