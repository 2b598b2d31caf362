#include "engine/physics/trigger_contacts.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/entity.h"

namespace eng {

namespace {

bool Less(const TriggerContacts::Pair& p, const TriggerContacts::Pair& q) {
    return p.firstSerial != q.firstSerial ? p.firstSerial < q.firstSerial : p.secondSerial < q.secondSerial;
}

bool Involves(const TriggerContacts::Pair& p, const Collider& c) {
    return p.firstSerial == c.serial() || p.secondSerial == c.serial();
}

// Every component of self's entity hears about other; a dying entity hears nothing.
void Tell(Collider& self, Collider& other, bool enter) {
    Entity& e = self.entity();
    if (e.isDestroying()) return;
    for (Component* c : e.GetComponents<Component>()) {
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

}  // namespace

TriggerContacts::Pair TriggerContacts::MakePair(Collider& a, Collider& b) {
    Collider& lo = a.serial() < b.serial() ? a : b;
    Collider& hi = a.serial() < b.serial() ? b : a;
    return {Ref<Collider>(lo), Ref<Collider>(hi), lo.serial(), hi.serial()};
}

bool TriggerContacts::Contains(const Pair& p) const { return std::binary_search(current_.begin(), current_.end(), p, Less); }

void TriggerContacts::Notify(const Pair& p, bool enter) {
    Collider* a = p.first.get();
    Collider* b = p.second.get();
    if (!a || !b) return;
    // Exits caused by a handler wait until both sides have heard this call, so no side hears
    // an enter after the matching exit.
    bool outer = !notifying_;
    notifying_ = true;
    Tell(*a, *b, enter);
    Tell(*b, *a, enter);
    if (!outer) return;
    while (!pendingExits_.empty()) {
        std::vector<Pair> exits = std::move(pendingExits_);
        pendingExits_.clear();
        for (const Pair& e : exits) {
            if (!e.first || !e.second) continue;
            Tell(*e.first, *e.second, false);
            Tell(*e.second, *e.first, false);
        }
    }
    notifying_ = false;
}

void TriggerContacts::Update(std::vector<Pair>& now) {
    std::sort(now.begin(), now.end(), Less);
    auto same = [](const Pair& a, const Pair& b) {
        return a.firstSerial == b.firstSerial && a.secondSerial == b.secondSerial;
    };
    // Most frames no contact begins or ends: keep the list, call nobody.
    if (std::equal(now.begin(), now.end(), current_.begin(), current_.end(), same)) return;
    std::swap(current_, now);
    const std::vector<Pair>& before = now;
    std::vector<Pair> gone, added;
    std::set_difference(before.begin(), before.end(), current_.begin(), current_.end(), std::back_inserter(gone), Less);
    std::set_difference(current_.begin(), current_.end(), before.begin(), before.end(), std::back_inserter(added), Less);
    Announce(gone, added);
}

void TriggerContacts::Redo(std::vector<Pair>& fresh, const std::vector<std::uint8_t>& redone) {
    std::sort(fresh.begin(), fresh.end(), Less);
    auto isRedone = [&](const Pair& p) { return redone[p.firstSlot] || redone[p.secondSlot]; };
    std::vector<Pair> before;  // the redone colliders' contacts as they stood
    for (const Pair& p : current_)
        if (isRedone(p)) before.push_back(p);
    std::vector<Pair> gone, added;
    std::set_difference(before.begin(), before.end(), fresh.begin(), fresh.end(), std::back_inserter(gone), Less);
    std::set_difference(fresh.begin(), fresh.end(), before.begin(), before.end(), std::back_inserter(added), Less);
    if (gone.empty() && added.empty()) return;
    // In place: the list is long and nearly all of it stays.
    std::erase_if(current_, [&](const Pair& p) { return std::binary_search(gone.begin(), gone.end(), p, Less); });
    const auto middle = static_cast<std::ptrdiff_t>(current_.size());
    current_.insert(current_.end(), added.begin(), added.end());
    std::inplace_merge(current_.begin(), current_.begin() + middle, current_.end(), Less);
    Announce(gone, added);
}

void TriggerContacts::Announce(const std::vector<Pair>& gone, const std::vector<Pair>& added) {
    for (const Pair& p : gone) Notify(p, false);
    for (const Pair& p : added)
        if (Contains(p)) Notify(p, true);
}

void TriggerContacts::EndAll(const Collider& c) {
    std::vector<Pair> ended;
    for (const Pair& p : current_)
        if (Involves(p, c)) ended.push_back(p);
    if (ended.empty()) return;
    Forget(c);
    if (notifying_) {
        pendingExits_.insert(pendingExits_.end(), ended.begin(), ended.end());
        return;
    }
    for (const Pair& p : ended) Notify(p, false);
}

void TriggerContacts::Forget(const Collider& c) {
    std::erase_if(current_, [&](const Pair& p) { return Involves(p, c); });
}

}  // namespace eng
