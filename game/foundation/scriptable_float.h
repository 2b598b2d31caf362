#pragma once
// A design number with a change event (the animated counter takes `amount` as its target).
#include "engine/core/event.h"

namespace game {

class ScriptableFloat {
public:
    float amount = 0;
    eng::Event<float> OnAmountChanged;

    virtual ~ScriptableFloat() = default;
    virtual void Init() {}
    virtual void Spend(float) {}
    virtual void Add(float) {}
    virtual bool CheckEnough(float value) const { return value <= amount; }

    template <class V> void visit(V& v) { v("amount", amount); }
};

// The application identifier; nothing in the game reads it.
struct AppID {
    static inline const char* iOSAppId = "0000";
    static const char* GetAppID() { return "village"; }
};

}  // namespace game
