#pragma once
// Multicast event: listeners run in subscription order on a snapshot taken when it is raised,
// so a listener added or removed while it runs takes effect from the next raise. Raising copies
// nothing unless the listeners change while it runs.
// The same handler added twice runs twice; an empty handler is never called.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/static_registry.h"

namespace eng {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy has no listeners of its own and a lifetime of its own.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    EventToken Add(Handler handler) {
        EventToken token = ++Made().lastToken;
        if (handler) Writable().push_back({token, std::move(handler)});
        return token;
    }
    // Removes the listener with this token; unknown tokens are ignored. Tokens rise with each Add,
    // so the list is in token order: the listener is found by halving and left as an empty slot,
    // and a world torn down listener by listener costs nothing in proportion to the list.
    void Remove(EventToken token) {
        if (!state_ || !state_->listeners || !Find(*state_->listeners, token)) return;
        Find(Writable(), token)->handler = nullptr;  // a raise under way keeps its own copy
        if (++state_->removed * 2 > state_->listeners->size()) Compact();
    }
    bool HasListeners() const { return ListenerCount() != 0; }
    std::size_t ListenerCount() const {
        return state_ && state_->listeners ? state_->listeners->size() - state_->removed : 0;
    }
    void Clear() {
        if (!state_ || !state_->listeners) return;
        Writable().clear();
        state_->removed = 0;
    }

    void Invoke(Args... args) const {
        if (!HasListeners()) return;
        // The snapshot shares the list; a change while it runs copies the list first.
        const std::shared_ptr<const List> snapshot = state_->listeners;
        for (const Listener& l : *snapshot)
            if (l.handler) l.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Expires when the event is destroyed, so late unsubscribers can tell it is gone. Made on
    // first asking: most events of a component never get a listener that outlives them.
    std::weak_ptr<void> lifetime() const {
        State& state = Made();
        if (!state.life) state.life = std::make_shared<int>(0);
        return state.life;
    }

private:
    struct Listener {
        EventToken token;
        Handler handler;
    };
    using List = std::vector<Listener>;
    // Made on the first Add or lifetime(): most events never get a listener, so until then an
    // event costs one pointer (thousands of nodes carry several each).
    struct State {
        std::shared_ptr<List> listeners;
        std::size_t removed = 0;  // empty slots in the list
        EventToken lastToken = 0;
        std::shared_ptr<int> life;
    };
    State& Made() const {
        if (!state_) state_ = std::make_unique<State>();
        return *state_;
    }
    List& Writable() {
        State& state = Made();
        if (!state.listeners) {
            state.listeners = std::make_shared<List>();
        } else if (state.listeners.use_count() > 1) {  // a raise is running
            auto copy = std::make_shared<List>();
            copy->reserve(state.listeners->size() - state.removed);
            for (const Listener& l : *state.listeners)
                if (l.handler) copy->push_back(l);
            state.listeners = std::move(copy);
            state.removed = 0;
        }
        return *state.listeners;
    }
    // The live listener with this token, or null.
    static Listener* Find(List& list, EventToken token) {
        auto it = std::lower_bound(list.begin(), list.end(), token,
                                   [](const Listener& l, EventToken t) { return l.token < t; });
        return it != list.end() && it->token == token && it->handler ? &*it : nullptr;
    }
    void Compact() {
        std::erase_if(*state_->listeners, [](const Listener& l) { return !l.handler; });
        state_->removed = 0;
    }
    mutable std::unique_ptr<State> state_;
};

// An event held in a static member: its listeners are dropped by StaticRegistry::ResetAll().
template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() {
        StaticRegistry::Register([this] { this->Clear(); });
    }
    StaticEvent(const StaticEvent&) = delete;
    StaticEvent& operator=(const StaticEvent&) = delete;
};

}  // namespace eng
