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

TriggerContacts::Contact TriggerContacts::Keep(const Pair& p) {
    return {Ref<Collider>(p.first), Ref<Collider>(p.second), p.firstSerial, p.secondSerial, p.firstSlot, p.secondSlot};
}

bool TriggerContacts::Contains(const Contact& c) const {
    return std::binary_search(current_.begin(), current_.end(), c, Less<Contact, Contact>);
}

void TriggerContacts::List(const Contact& c) {
    const std::uint32_t top = std::max(c.firstSlot, c.secondSlot);
    if (bySlot_.size() <= top) bySlot_.resize(top + 1);
    bySlot_[c.firstSlot].push_back({c.firstSerial, c.secondSerial});
    bySlot_[c.secondSlot].push_back({c.firstSerial, c.secondSerial});
}

void TriggerContacts::Unlist(const Contact& c) {
    for (std::uint32_t slot : {c.firstSlot, c.secondSlot}) {
        std::vector<Key>& keys = bySlot_[slot];
        auto it = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return Same(k, c); });
        *it = keys.back();
        keys.pop_back();
    }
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
    for (const Contact& c : gone) Unlist(c);
    for (const Contact& c : added) List(c);
    Announce(gone, added);
}

bool TriggerContacts::IsContact(const Pair& p) const {
    if (std::max(p.firstSlot, p.secondSlot) >= bySlot_.size()) return false;
    const std::vector<Key>& a = bySlot_[p.firstSlot];
    const std::vector<Key>& b = bySlot_[p.secondSlot];
    const std::vector<Key>& keys = a.size() <= b.size() ? a : b;
    return std::any_of(keys.begin(), keys.end(), [&](const Key& k) { return Same(k, p); });
}

// Each fresh pair is a contact already, and counted once for each redone collider in it there
// are as many as the redone colliders had: then they are the same contacts.
bool TriggerContacts::Unchanged(const std::vector<Pair>& fresh, const std::vector<std::uint32_t>& slots) {
    std::size_t had = 0, found = 0;
    for (std::uint32_t s : slots) {
        if (redone_.size() <= s) redone_.resize(s + 1, 0);
        redone_[s] = 1;
        if (s < bySlot_.size()) had += bySlot_[s].size();
    }
    auto redone = [&](std::uint32_t s) { return s < redone_.size() && redone_[s]; };
    bool same = true;
    for (const Pair& p : fresh) {
        found += static_cast<std::size_t>(redone(p.firstSlot)) + static_cast<std::size_t>(redone(p.secondSlot));
        if (!(same = IsContact(p))) break;
    }
    for (std::uint32_t s : slots) redone_[s] = 0;
    return same && found == had;
}

void TriggerContacts::Redo(std::vector<Pair>& fresh, const std::vector<std::uint32_t>& slots) {
    // Most frames the walkers touch what they touched.
    if (Unchanged(fresh, slots)) return;
    std::sort(fresh.begin(), fresh.end(), Less<Pair, Pair>);
    // The redone colliders' contacts as they stood; one between two of them is listed twice.
    std::vector<Key>& was = was_;
    was.clear();
    for (std::uint32_t s : slots)
        if (s < bySlot_.size()) was.insert(was.end(), bySlot_[s].begin(), bySlot_[s].end());
    std::sort(was.begin(), was.end(), Less<Key, Key>);
    was.erase(std::unique(was.begin(), was.end(), Same<Key, Key>), was.end());
    std::vector<Key> goneKeys;
    std::vector<Contact> gone, added;
    std::size_t j = 0;
    for (const Pair& p : fresh) {
        for (; j < was.size() && Less(was[j], p); ++j) goneKeys.push_back(was[j]);
        if (j < was.size() && Same(was[j], p)) {
            ++j;
            continue;
        }
        added.push_back(Keep(p));
    }
    goneKeys.insert(goneKeys.end(), was.begin() + static_cast<std::ptrdiff_t>(j), was.end());
    TakeOut(goneKeys, gone);
    MergeIn(added);
    Announce(gone, added);
}

// In place, from the first one gone on: the list is long and nearly all of it stays.
void TriggerContacts::TakeOut(const std::vector<Key>& keys, std::vector<Contact>& out) {
    if (keys.empty()) return;
    auto first = std::lower_bound(current_.begin(), current_.end(), keys[0], Less<Contact, Key>);
    std::size_t g = 0, kept = static_cast<std::size_t>(first - current_.begin());
    for (std::size_t i = kept; i < current_.size(); ++i) {
        if (g < keys.size() && Same(current_[i], keys[g])) {
            ++g;
            Unlist(current_[i]);
            out.push_back(std::move(current_[i]));
            continue;
        }
        if (kept != i) current_[kept] = std::move(current_[i]);
        ++kept;
    }
    current_.resize(kept);
}

// From the back, so only what follows the first new one moves.
void TriggerContacts::MergeIn(const std::vector<Contact>& added) {
    std::size_t i = current_.size(), w = current_.size() + added.size(), k = added.size();
    current_.resize(w);
    while (k > 0) {
        if (i > 0 && Less(added[k - 1], current_[i - 1]))
            current_[--w] = std::move(current_[--i]);
        else
            current_[--w] = added[--k];
    }
    for (const Contact& c : added) List(c);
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
    std::erase_if(current_, [&](const Contact& p) {
        if (!Involves(p, c)) return false;
        Unlist(p);
        return true;
    });
}

}  // namespace eng
