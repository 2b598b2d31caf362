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
        std::uint32_t firstSlot = 0, secondSlot = 0;  // the physics slots, for the partial pass
    };

    // Takes this frame's pairs: exits for the pairs gone, then enters for the new ones, each in
    // creation order. An enter is skipped when a handler has ended that contact meanwhile.
    // `now` is sorted here; callers reuse it as scratch.
    void Update(std::vector<Pair>& now);
    // The same when only the pairs of some colliders were found again: slots lists their
    // physics slots (each once), fresh holds their pairs now (sorted here); every other contact
    // stands as it was.
    void Redo(std::vector<Pair>& fresh, const std::vector<std::uint32_t>& slots);
    // Ends every contact of c with exits (c is switched off or going away): at once, or, when a
    // contact handler switched it off, right after that handler's contact has been told.
    void EndAll(const Collider& c);
    // Drops c's contacts without calls (the world is being torn down).
    void Forget(const Collider& c);
    std::size_t size() const { return current_.size(); }

private:
    // A contact as kept: its colliders may go away before it ends.
    struct Contact {
        Ref<Collider> first, second;
        std::uint64_t firstSerial = 0, secondSerial = 0;
        std::uint32_t firstSlot = 0, secondSlot = 0;
    };
    struct Key {
        std::uint64_t firstSerial = 0, secondSerial = 0;
    };
    static Contact Keep(const Pair& p);
    bool Contains(const Contact& c) const;
    // The index of each slot's contacts follows every change of current_.
    void List(const Contact& c);
    void Unlist(const Contact& c);
    bool IsContact(const Pair& p) const;
    // Whether fresh holds just the contacts that the slots' colliders have.
    bool Unchanged(const std::vector<Pair>& fresh, const std::vector<std::uint32_t>& slots);
    // Moves the contacts of keys (sorted, all current) from current_ to out, in order.
    void TakeOut(const std::vector<Key>& keys, std::vector<Contact>& out);
    // Puts added (sorted, none current) into current_.
    void MergeIn(const std::vector<Contact>& added);
    void Notify(const Contact& c, bool enter);
    // Exits for gone, then enters for added (both sorted), current_ already holding the change.
    void Announce(const std::vector<Contact>& gone, const std::vector<Contact>& added);

    std::vector<Contact> current_;  // sorted by (firstSerial, secondSerial)
    // By slot, the keys of its contacts in no order: a partial pass looks up only its colliders'.
    std::vector<std::vector<Key>> bySlot_;
    std::vector<Contact> pendingExits_;
    std::vector<Key> was_;  // scratch of Redo: the redone ones' contacts as they stood
    std::vector<std::uint8_t> redone_;  // scratch of Redo, by slot
    bool notifying_ = false;
};

}  // namespace eng
