#pragma once
// The visitor roles a worker body can play besides a group's class: the shop-offer visitor, the
// merchant and the daily visitor. Every worker carries each part switched off; the visitor's
// spawner switches on the one it plays. The offer bubble reads it for its face and its tap, the
// worker for its fog step, the King for where it waits and how it leaves.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Resource_Scale_Animation;

// Every switch of a role, on any worker, is counted: a worker keeps its answer to "is a role on
// that stops my fog step?" till the count moves, and reads none of its parts each frame.
struct Role_Switches {
    static std::uint64_t count() { return count_; }
    static void Note() { ++count_; }

private:
    static inline std::uint64_t count_ = 0;
};

class Worker_Role_Part : public eng::Component, public Holder_Access {
public:
    bool isAlreadyPlayScaleAnimation = false;
    eng::Ref<Resource_Scale_Animation> resource_Scale_Animation;  // the grow-in under the bubble

    void Use(bool v) {
        isUse = v;
        Role_Switches::Note();
    }
    bool m_IsUse() const { return isUse; }
    // The grow-in, the first time the visitor's bubble shows it; later calls do nothing.
    void PlayScaleAnimation();

private:
    bool isUse = false;  // switched only through Use, which counts it
};

class Worker_IAP : public Worker_Role_Part {};
class Worker_Merchant : public Worker_Role_Part {};
class Worker_Dailyman : public Worker_Role_Part {};

}  // namespace game
