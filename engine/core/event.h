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
        EventToken token = ++lastToken_;
        if (handler) Writable().push_back({token, std::move(handler)});
        return token;
    }
    // Removes the listener with this token; unknown tokens are ignored. Tokens rise with each Add,
    // so the list is in token order: the listener is found by halving and left as an empty slot,
    // and a world torn down listener by listener costs nothing in proportion to the list.
    void Remove(EventToken token) {
        if (!listeners_ || !Find(*listeners_, token)) return;
        Find(Writable(), token)->handler = nullptr;  // a raise under way keeps its own copy
        if (++removed_ * 2 > listeners_->size()) Compact();
    }
    bool HasListeners() const { return ListenerCount() != 0; }
    std::size_t ListenerCount() const { return listeners_ ? listeners_->size() - removed_ : 0; }
    void Clear() {
        if (listeners_) Writable().clear();
        removed_ = 0;
    }

    void Invoke(Args... args) const {
        if (!HasListeners()) return;
        // The snapshot shares the list; a change while it runs copies the list first.
        const std::shared_ptr<const List> snapshot = listeners_;
        for (const Listener& l : *snapshot)
            if (l.handler) l.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Expires when the event is destroyed, so late unsubscribers can tell it is gone. Made on
    // first asking: most events of a component never get a listener that outlives them.
    std::weak_ptr<void> lifetime() const {
        if (!life_) life_ = std::make_shared<int>(0);
        return life_;
    }

private:
    struct Listener {
        EventToken token;
        Handler handler;
    };
    using List = std::vector<Listener>;
    List& Writable() {
        if (!listeners_) {
            listeners_ = std::make_shared<List>();
        } else if (listeners_.use_count() > 1) {  // a raise is running
            auto copy = std::make_shared<List>();
            copy->reserve(listeners_->size() - removed_);
            for (const Listener& l : *listeners_)
                if (l.handler) copy->push_back(l);
            listeners_ = std::move(copy);
            removed_ = 0;
        }
        return *listeners_;
    }
    // The live listener with this token, or null.
    static Listener* Find(List& list, EventToken token) {
        auto it = std::lower_bound(list.begin(), list.end(), token,
                                   [](const Listener& l, EventToken t) { return l.token < t; });
        return it != list.end() && it->token == token && it->handler ? &*it : nullptr;
    }
    void Compact() {
        std::erase_if(*listeners_, [](const Listener& l) { return !l.handler; });
        removed_ = 0;
    }
    std::shared_ptr<List> listeners_;
    std::size_t removed_ = 0;  // empty slots in the list
    EventToken lastToken_ = 0;
    mutable std::shared_ptr<int> life_;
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
