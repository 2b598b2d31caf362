#include "engine/physics/trigger_contacts.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/entity.h"

namespace eng {

namespace {

template <class A, class B>
bool Less(const A& p, const B& q) {
    return p.firstSerial != q.firstSerial ? p.firstSerial < q.firstSerial : p.secondSerial < q.secondSerial;
}

template <class A, class B>
bool Same(const A& p, const B& q) {
    return p.firstSerial == q.firstSerial && p.secondSerial == q.secondSerial;
}

template <class P>
bool Involves(const P& p, const Collider& c) {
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
    return {&lo, &hi, lo.serial(), hi.serial()};
}

TriggerContacts::Contact TriggerContacts::Keep(const Pair& p) {
    return {Ref<Collider>(p.first), Ref<Collider>(p.second), p.firstSerial, p.secondSerial, p.firstSlot, p.secondSlot};
}

bool TriggerContacts::Contains(const Contact& c) const {
    return std::binary_search(current_.begin(), current_.end(), c, Less<Contact, Contact>);
}

void TriggerContacts::Notify(const Contact& p, bool enter) {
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
        std::vector<Contact> exits = std::move(pendingExits_);
        pendingExits_.clear();
        for (const Contact& e : exits) {
            if (!e.first || !e.second) continue;
            Tell(*e.first, *e.second, false);
            Tell(*e.second, *e.first, false);
        }
    }
    notifying_ = false;
}

void TriggerContacts::Update(std::vector<Pair>& now) {
    std::sort(now.begin(), now.end(), Less<Pair, Pair>);
    // Most frames no contact begins or ends: keep the list, call nobody.
    if (std::equal(now.begin(), now.end(), current_.begin(), current_.end(), Same<Pair, Contact>)) return;
    std::vector<Contact> next, gone, added;
    next.reserve(now.size());
    std::size_t i = 0;
    for (const Pair& p : now) {
        for (; i < current_.size() && Less(current_[i], p); ++i) gone.push_back(std::move(current_[i]));
        if (i < current_.size() && Same(current_[i], p)) {
            next.push_back(std::move(current_[i++]));
            continue;
        }
        next.push_back(Keep(p));
        added.push_back(next.back());
    }
    for (; i < current_.size(); ++i) gone.push_back(std::move(current_[i]));
    current_ = std::move(next);
    Announce(gone, added);
}

void TriggerContacts::Redo(std::vector<Pair>& fresh, const std::vector<std::uint8_t>& redone) {
    std::sort(fresh.begin(), fresh.end(), Less<Pair, Pair>);
    // The redone colliders' contacts as they stood, by place (so in order).
    std::vector<std::size_t>& at = redoneAt_;
    at.clear();
    for (std::size_t i = 0; i < current_.size(); ++i)
        if (redone[current_[i].firstSlot] || redone[current_[i].secondSlot]) at.push_back(i);
    std::vector<std::size_t> goneAt;
    std::vector<const Pair*> addedPairs;
    std::size_t j = 0;
    for (const Pair& p : fresh) {
        for (; j < at.size() && Less(current_[at[j]], p); ++j) goneAt.push_back(at[j]);
        if (j < at.size() && Same(current_[at[j]], p)) {
            ++j;
            continue;
        }
        addedPairs.push_back(&p);
    }
    for (; j < at.size(); ++j) goneAt.push_back(at[j]);
    if (goneAt.empty() && addedPairs.empty()) return;
    std::vector<Contact> gone, added;
    for (std::size_t g : goneAt) gone.push_back(std::move(current_[g]));
    // In place: the list is long and nearly all of it stays.
    std::size_t g = 0, kept = 0;
    for (std::size_t i = 0; i < current_.size(); ++i) {
        if (g < goneAt.size() && goneAt[g] == i) {
            ++g;
            continue;
        }
        if (kept != i) current_[kept] = std::move(current_[i]);
        ++kept;
    }
    current_.resize(kept);
    for (const Pair* p : addedPairs) added.push_back(Keep(*p));
    const auto middle = static_cast<std::ptrdiff_t>(current_.size());
    current_.insert(current_.end(), added.begin(), added.end());
    std::inplace_merge(current_.begin(), current_.begin() + middle, current_.end(), Less<Contact, Contact>);
    Announce(gone, added);
}

void TriggerContacts::Announce(const std::vector<Contact>& gone, const std::vector<Contact>& added) {
    for (const Contact& p : gone) Notify(p, false);
    for (const Contact& p : added)
        if (Contains(p)) Notify(p, true);
}

void TriggerContacts::EndAll(const Collider& c) {
    std::vector<Contact> ended;
    for (const Contact& p : current_)
        if (Involves(p, c)) ended.push_back(p);
    if (ended.empty()) return;
    Forget(c);
    if (notifying_) {
        pendingExits_.insert(pendingExits_.end(), ended.begin(), ended.end());
        return;
    }
    for (const Contact& p : ended) Notify(p, false);
}

void TriggerContacts::Forget(const Collider& c) {
    std::erase_if(current_, [&](const Contact& p) { return Involves(p, c); });
}

}  // namespace eng
