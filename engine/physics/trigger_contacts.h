#pragma once
// The set of trigger contacts of one World and the enter and exit calls on changes.
#include <cstdint>
#include <vector>

#include "engine/scene/ref.h"

namespace eng {

class Collider;

class TriggerContacts {
public:
    // A touch found by this frame's pass: plain values, so the pass's lists hold no references.
    struct Pair {
        Collider* first = nullptr;  // the earlier created of the two
        Collider* second = nullptr;
        std::uint64_t firstSerial = 0, secondSerial = 0;
        std::uint32_t firstSlot = 0, secondSlot = 0;  // the physics slots
    };

    // Takes the pairs of some colliders found again: slots lists their physics slots (each
    // once), fresh holds their pairs now (sorted here; callers reuse it as scratch); every other
    // contact stands as it was. Exits for the pairs gone, then enters for the new ones, each in
    // creation order; an enter is skipped when a handler has ended that contact meanwhile. The
    // work follows the slots' contacts, never all contacts.
    void Redo(std::vector<Pair>& fresh, const std::vector<std::uint32_t>& slots);
    // Ends every contact of the collider at slot with exits, in creation order (it is switched
    // off or going away): at once, or, when a contact handler switched it off, right after that
    // handler's contact has been told.
    void EndAll(std::uint32_t slot);
    // Drops the contacts of the collider at slot without calls (the world is being torn down).
    void Forget(std::uint32_t slot);
    std::size_t size() const { return count_; }
    // Calls visit(first, second) once for each contact standing whose colliders both live, in
    // no order.
    template <class F>
    void ForEach(F&& visit) const {
        for (std::uint32_t slot = 0; slot < bySlot_.size(); ++slot)
            for (const Contact& c : bySlot_[slot])
                if (c.firstSlot == slot && c.first && c.second) visit(*c.first, *c.second);
    }

private:
    // A contact as kept: its colliders may go away before it ends.
    struct Contact {
        Ref<Collider> first, second;
        std::uint64_t firstSerial = 0, secondSerial = 0;
        std::uint32_t firstSlot = 0, secondSlot = 0;
    };
    static Contact Keep(const Pair& p);
    // Every change goes to both slots' lists.
    void List(const Contact& c);
    void Unlist(const Contact& c);
    template <class P>
    bool IsContact(const P& p) const;
    // Whether fresh holds just the contacts that the slots' colliders have.
    bool Unchanged(const std::vector<Pair>& fresh, const std::vector<std::uint32_t>& slots);
    // The slots' contacts as they stand, sorted by creation, each once (valid until a change).
    void ContactsOf(const std::vector<std::uint32_t>& slots, std::vector<const Contact*>& out) const;
    void Notify(const Contact& c, bool enter);
    // Exits for gone, then enters for added (both sorted), the lists already holding the change.
    void Announce(const std::vector<Contact>& gone, const std::vector<Contact>& added);

    // By slot, its contacts in no order: a pass looks up only its colliders'. A contact is listed
    // under both its slots.
    std::vector<std::vector<Contact>> bySlot_;
    // By slot, the size of its list, dense: most redone slots have no contact, and a pass that
    // finds none again need not reach their lists. Unchanged marks the redone ones in the top
    // bit for its own while, so that a redone slot's count and mark share a line.
    std::vector<std::uint32_t> countOf_;
    static constexpr std::uint32_t kRedone = 1u << 31, kCountMask = kRedone - 1;
    std::size_t count_ = 0;
    std::vector<Contact> pendingExits_;
    std::vector<const Contact*> was_;  // scratch of Redo: the redone ones' contacts as they stood
    bool notifying_ = false;
};

}  // namespace eng
