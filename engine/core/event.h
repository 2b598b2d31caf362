#pragma once
// Multicast event: listeners run in subscription order on a snapshot taken when it is raised,
// so a listener added or removed while it runs takes effect from the next raise. Raising copies
// nothing unless the listeners change while it runs.
// The same handler added twice runs twice.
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
        Writable().push_back({token, std::move(handler)});
        return token;
    }
    // Removes the listener with this token; unknown tokens are ignored.
    void Remove(EventToken token) {
        if (!listeners_) return;
        std::erase_if(Writable(), [token](const Listener& l) { return l.token == token; });
    }
    bool HasListeners() const { return listeners_ && !listeners_->empty(); }
    std::size_t ListenerCount() const { return listeners_ ? listeners_->size() : 0; }
    void Clear() {
        if (listeners_) Writable().clear();
    }

    void Invoke(Args... args) const {
        if (!HasListeners()) return;
        // The snapshot shares the list; a change while it runs copies the list first.
        const std::shared_ptr<const List> snapshot = listeners_;
        for (const Listener& l : *snapshot) l.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Expires when the event is destroyed, so late unsubscribers can tell it is gone.
    std::weak_ptr<void> lifetime() const { return life_; }

private:
    struct Listener {
        EventToken token;
        Handler handler;
    };
    using List = std::vector<Listener>;
    List& Writable() {
        if (!listeners_) listeners_ = std::make_shared<List>();
        else if (listeners_.use_count() > 1) listeners_ = std::make_shared<List>(*listeners_);  // a raise is running
        return *listeners_;
    }
    std::shared_ptr<List> listeners_;
    EventToken lastToken_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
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
