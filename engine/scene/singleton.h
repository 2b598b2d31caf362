#pragma once
// The one form of a scene-wide singleton: a component publishes itself through the static
// `Instance` from its OnCreate and is read through `T::Get()`. Instance is a Ref, so one destroyed
// with its scene reads as missing, and StaticRegistry::ResetAll() clears it.
#include "engine/core/static_registry.h"
#include "engine/scene/ref.h"

namespace eng {

template <class T>
class Singleton {
public:
    static inline Static<Ref<T>> Instance{};

    // The published instance, or null while none lives.
    static T* Get() { return Instance.get().get(); }

protected:
    // From OnCreate: the first one created keeps the place while it lives.
    void SetInstanceIfNone() {
        if (!Instance.get()) SetInstance();
    }
    // From OnCreate, where every new one takes the place (the last one created).
    void SetInstance() { Instance = Ref<T>(static_cast<T*>(this)); }
};

}  // namespace eng
