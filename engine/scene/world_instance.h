#pragma once
// The one form of a controller of one world: a component publishes itself to its own world from
// OnCreate and is read through `T::Of(world)`. The place is a service of that world, so another
// world (or the next scene of this one, once the old controller is destroyed) never sees it and
// nothing program-wide needs resetting. It is a Ref: a destroyed controller reads as missing.
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "engine/scene/world_service.h"

namespace eng {

template <class T>
class WorldInstance {
public:
    // The instance published in world, or null while none lives there.
    static T* Of(const World& world) {
        const Place* place = world.FindService<Place>();
        return place ? place->instance.get() : nullptr;
    }

protected:
    // From OnCreate: the first one created keeps the place while it lives.
    void SetInstanceIfNone() {
        Place& place = Own().world().template Service<Place>();
        if (!place.instance) place.instance = Ref<T>(&Own());
    }
    // From OnCreate, where every new one takes the place (the last one created).
    void SetInstance() { Own().world().template Service<Place>().instance = Ref<T>(&Own()); }

private:
    struct Place : WorldService {
        explicit Place(World&) {}
        Ref<T> instance;
    };
    T& Own() { return static_cast<T&>(*this); }
};

}  // namespace eng
