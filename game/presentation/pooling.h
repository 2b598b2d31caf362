#pragma once
// Base of every pool: hands out a free object or makes a new one from the pool's template, and
// takes objects back. Pools never destroy or shrink; free objects are reused oldest-returned
// first.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"

namespace game {

class Pooling : public eng::Component {
public:
    eng::Ref<eng::Entity> toParent;              // where new objects are made
    std::vector<eng::Ref<eng::Entity>> notUsed;  // inactive; the first one goes out next
    std::vector<eng::Ref<eng::Entity>> inUsed;

    virtual void SpawnAtPosition(eng::Vec3 pos, float scale = 1);
    virtual eng::Entity* SpawnAtPositionAndReturnGameObject(eng::Vec3 pos);
    // Takes an object out of the pool (a new one when none is free).
    virtual eng::Entity* GetUnusedObject();
    // Makes one more object for the pool; the base has no template and adds an empty entry.
    virtual eng::Entity* AddNewObject();
    // Ignored unless obj is in use.
    void ReturnObject(eng::Entity* obj);

protected:
    // The usual new object: a copy of the template under toParent, its returner bound to this
    // pool, counted as in use.
    eng::Entity* AddNewObjectFrom(const std::string& prefab, bool bindReturner = true);
    // The base take, with or without binding the object's returner.
    eng::Entity* TakeUnused(bool bindReturner);
};

// A pool subclass with its own template, published to its world (the last one created): Of(world).
template <class Self>
class Template_Pooling : public Pooling, public eng::WorldInstance<Self> {
public:
    std::string prefab;  // template name

    void OnCreate() override { this->SetInstance(); }
    eng::Entity* AddNewObject() override { return AddNewObjectFrom(prefab); }
};

}  // namespace game
