#pragma once
// Routines: C++20 coroutines owned by a component. Starting one runs it inside the starting call
// up to its first wait; the world resumes it when the wait is over. A wait asked in a frame is
// never over in the same frame's routine pass, so `co_await NextFrame{}` and
// `co_await WaitSeconds{0}` both resume on a later frame. Awaiting another Routine starts it at
// once and waits until it ends.
// A countdown (`co_await CountDown{...}`) is stepped by the world at the routine's turn, so a
// routine counting frame by frame is resumed only when its count is out; so is a step
// (`co_await StepEachFrame{...}`), which the world calls at the routine's turn until it is done.
// A wait's condition is asked at every turn, or, given `Ask::WhenWoken`, at its first turn and
// then only at the first turn after each `World::WakeRoutine`: for a condition whose owner tells
// every change of it, so that a long wait reads nothing of it a frame.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/small_object_pool.h"

namespace eng {

class Component;

// When a wait's condition is asked (see above).
enum class Ask : std::uint8_t { EachTurn, WhenWoken };

struct WaitState {
    enum class Kind : std::uint8_t { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame, CountDown, Steps };
    Kind kind = Kind::None;
    Ask ask = Ask::EachTurn;       // Until, CountDown: when the predicate is asked
    double until = 0;              // engine or real time at which Seconds / RealSeconds end
    std::int64_t frame = 0;        // frame in which the wait was asked
    std::uint64_t serial = 0;      // order in which waits were asked (for end-of-frame passes)
    std::function<bool()> predicate;  // Until; CountDown: while it holds (none: always)
    float* count = nullptr;            // CountDown
    float (*step)() = nullptr;         // CountDown
    bool (*steps)(Component&) = nullptr;  // Steps
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
#if !defined(__SANITIZE_ADDRESS__)
        // Every unit makes and ends frames all day: from the pool they lie packed together
        // instead of in whatever holes the heap has. AddressSanitizer keeps the heap, to see them.
        static void* operator new(std::size_t bytes) { return SmallObjectPool::Shared().Allocate(bytes); }
        static void operator delete(void* p, std::size_t bytes) { SmallObjectPool::Shared().Free(p, bytes); }
#endif
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // `co_await Child()`: starts the child under the current owner and waits for it to end.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle_;
};

// Shared state of a started routine; the handle a component keeps to stop it.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;   // valid while !finished (the world stops routines of dying owners)
    bool finished = false;
    std::uint64_t order = 0;      // start order
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->finished; }
    explicit operator bool() const { return IsRunning(); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
void SetWait(WaitState& w, WaitState::Kind kind, double seconds);
void SetWait(WaitState& w, WaitState::Kind kind, std::function<bool()> predicate, Ask ask = Ask::EachTurn);
RoutineHandle StartChildRoutine(Routine r);
}  // namespace detail

template <WaitState::Kind K>
struct BasicWait {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h.promise().wait, K, seconds); }
    void await_resume() const noexcept {}
};

// Resume on the next frame.
struct NextFrame : BasicWait<WaitState::Kind::NextFrame> {};
// Resume after this many seconds of engine time (stopped while the time scale is 0).
struct WaitSeconds : BasicWait<WaitState::Kind::Seconds> {
    explicit WaitSeconds(double s) { seconds = s; }
};
// Resume after this many seconds of real time.
struct WaitRealSeconds : BasicWait<WaitState::Kind::RealSeconds> {
    explicit WaitRealSeconds(double s) { seconds = s; }
};
// Resume at the end of this frame, after everything else has run.
struct EndOfFrame : BasicWait<WaitState::Kind::EndOfFrame> {};

// Resume on the first frame on which the predicate holds (checked once a frame, from the next).
struct WaitUntil {
    std::function<bool()> predicate;
    Ask ask = Ask::EachTurn;
    explicit WaitUntil(std::function<bool()> p, Ask a = Ask::EachTurn) : predicate(std::move(p)), ask(a) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h.promise().wait, WaitState::Kind::Until, predicate, ask);
    }
    void await_resume() const noexcept {}
};

// Counts `count` down at this routine's turn of each frame, from the next:
// `count = max(0, count - step())`, exactly as a loop of that line and `NextFrame` would, but
// without resuming the routine. Resumes in the turn the count reaches 0, or in the first turn
// in which `holds` (when given) is false, before that turn's step.
struct CountDown {
    float& count;
    float (*step)();
    std::function<bool()> holds;
    Ask ask = Ask::EachTurn;  // when `holds` is asked
    CountDown(float& c, float (*s)(), std::function<bool()> h = nullptr, Ask a = Ask::EachTurn)
        : count(c), step(s), holds(std::move(h)), ask(a) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        WaitState& w = h.promise().wait;
        detail::SetWait(w, WaitState::Kind::CountDown, std::move(holds), ask);
        w.count = &count;
        w.step = step;
    }
    void await_resume() const noexcept {}
};

// Calls `step(owner)` at this routine's turn of each frame, from the next, as the routine's owner,
// exactly as a loop of that call and `NextFrame` would, but without resuming the routine. Resumes
// in the turn the call returns true, right after it.
struct StepEachFrame {
    bool (*step)(Component&);
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        WaitState& w = h.promise().wait;
        detail::SetWait(w, WaitState::Kind::Steps, 0.0);
        w.steps = step;
    }
    void await_resume() const noexcept {}
};

struct Routine::ChildAwaiter {
    Routine child;
    RoutineHandle started;
    bool await_ready() {
        started = detail::StartChildRoutine(std::move(child));
        return !started.IsRunning();
    }
    void await_suspend(Routine::Handle h) {
        auto st = started.state();
        detail::SetWait(h.promise().wait, WaitState::Kind::Until, [st] { return st->finished; });
    }
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this), {}}; }

}  // namespace eng
