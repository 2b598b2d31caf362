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

// Every component of self's entity hears about other; a dying entity hears nothing.
void Tell(Collider& self, Collider& other, bool enter) {
    Entity& e = self.entity();
    if (e.isDestroying()) return;
    for (Component* c : e.ComponentsNow()) {
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

}  // namespace

TriggerContacts::Contact TriggerContacts::Keep(const Pair& p) {
    return {Ref<Collider>(p.first), Ref<Collider>(p.second), p.firstSerial, p.secondSerial, p.firstSlot, p.secondSlot};
}

void TriggerContacts::List(const Contact& c) {
    const std::uint32_t top = std::max(c.firstSlot, c.secondSlot);
    if (bySlot_.size() <= top) {
        bySlot_.resize(top + 1);
        countOf_.resize(top + 1, 0);
    }
    bySlot_[c.firstSlot].push_back(c);
    bySlot_[c.secondSlot].push_back(c);
    ++countOf_[c.firstSlot];
    ++countOf_[c.secondSlot];
    ++count_;
}

void TriggerContacts::Unlist(const Contact& c) {
    for (std::uint32_t slot : {c.firstSlot, c.secondSlot}) {
        std::vector<Contact>& list = bySlot_[slot];
        auto it = std::find_if(list.begin(), list.end(), [&](const Contact& k) { return Same(k, c); });
        *it = std::move(list.back());
        list.pop_back();
        --countOf_[slot];
    }
    --count_;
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

template <class P>
bool TriggerContacts::IsContact(const P& p) const {
    if (std::max(p.firstSlot, p.secondSlot) >= bySlot_.size()) return false;
    const std::uint32_t first = countOf_[p.firstSlot] & kCountMask, second = countOf_[p.secondSlot] & kCountMask;
    const std::vector<Contact>& list = bySlot_[first <= second ? p.firstSlot : p.secondSlot];
    return std::any_of(list.begin(), list.end(), [&](const Contact& k) { return Same(k, p); });
}

// Each fresh pair is a contact already, and counted once for each redone collider in it there
// are as many as the redone colliders had: then they are the same contacts. A slot past the
// counts has no contact, so a fresh pair with it is no contact either and needs no mark.
bool TriggerContacts::Unchanged(const std::vector<Pair>& fresh, const std::vector<std::uint32_t>& slots) {
    std::size_t had = 0, found = 0;
    for (std::uint32_t s : slots)
        if (s < countOf_.size()) {
            had += countOf_[s];
            countOf_[s] |= kRedone;
        }
    auto redone = [&](std::uint32_t s) { return s < countOf_.size() && (countOf_[s] & kRedone) != 0; };
    bool same = true;
    for (const Pair& p : fresh) {
        found += static_cast<std::size_t>(redone(p.firstSlot)) + static_cast<std::size_t>(redone(p.secondSlot));
        if (!(same = IsContact(p))) break;
    }
    for (std::uint32_t s : slots)
        if (s < countOf_.size()) countOf_[s] &= kCountMask;
    return same && found == had;
}

// One between two of the slots is listed by both: keep it once.
void TriggerContacts::ContactsOf(const std::vector<std::uint32_t>& slots, std::vector<const Contact*>& out) const {
    out.clear();
    for (std::uint32_t s : slots)
        if (s < bySlot_.size())
            for (const Contact& c : bySlot_[s]) out.push_back(&c);
    std::sort(out.begin(), out.end(), [](const Contact* a, const Contact* b) { return Less(*a, *b); });
    out.erase(std::unique(out.begin(), out.end(), [](const Contact* a, const Contact* b) { return Same(*a, *b); }),
              out.end());
}

void TriggerContacts::Redo(std::vector<Pair>& fresh, const std::vector<std::uint32_t>& slots) {
    // Most frames the walkers touch what they touched.
    if (Unchanged(fresh, slots)) return;
    std::sort(fresh.begin(), fresh.end(), Less<Pair, Pair>);
    std::vector<const Contact*>& was = was_;
    ContactsOf(slots, was);
    std::vector<Contact> gone, added;
    std::size_t j = 0;
    for (const Pair& p : fresh) {
        for (; j < was.size() && Less(*was[j], p); ++j) gone.push_back(*was[j]);
        if (j < was.size() && Same(*was[j], p)) {
            ++j;
            continue;
        }
        added.push_back(Keep(p));
    }
    for (; j < was.size(); ++j) gone.push_back(*was[j]);
    // The lists change from here on: was points into them.
    for (const Contact& c : gone) Unlist(c);
    for (const Contact& c : added) List(c);
    Announce(gone, added);
}

void TriggerContacts::Announce(const std::vector<Contact>& gone, const std::vector<Contact>& added) {
    for (const Contact& p : gone) Notify(p, false);
    for (const Contact& p : added)
        if (IsContact(p)) Notify(p, true);
}

void TriggerContacts::EndAll(std::uint32_t slot) {
    if (slot >= bySlot_.size() || bySlot_[slot].empty()) return;
    std::vector<Contact> ended = bySlot_[slot];
    std::sort(ended.begin(), ended.end(), Less<Contact, Contact>);
    for (const Contact& c : ended) Unlist(c);
    if (notifying_) {
        pendingExits_.insert(pendingExits_.end(), ended.begin(), ended.end());
        return;
    }
    for (const Contact& p : ended) Notify(p, false);
}

void TriggerContacts::Forget(std::uint32_t slot) {
    if (slot >= bySlot_.size()) return;
    const std::vector<Contact> dropped = bySlot_[slot];
    for (const Contact& c : dropped) Unlist(c);
}

}  // namespace eng
