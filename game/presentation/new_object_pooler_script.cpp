/*
 * Fills a pool with inactive copies of a template under this object, then finds a free one by
 * scanning the list.
 */
#include "game/presentation/new_object_pooler_script.h"

#include "engine/scene/world.h"

namespace game {

eng::Entity* NewObjectPoolerScript::MakeCopy() {
    eng::Entity* copy = world().Instantiate(pooledObject, &transform());
    if (copy) pooledObjects.emplace_back(copy);
    return copy;
}

void NewObjectPoolerScript::OnStart() {
    pooledObjects.clear();
    for (int i = 0; i < pooledAmount; ++i)
        if (eng::Entity* copy = MakeCopy()) copy->SetActive(false);
}

eng::Entity* NewObjectPoolerScript::GetPooledObject() {
    // Activity alone marks a copy as taken: two calls without activating the first return the same
    // copy.
    for (const eng::Ref<eng::Entity>& obj : pooledObjects)
        if (obj && !obj->activeInHierarchy()) return obj.get();
    return willGrow ? MakeCopy() : nullptr;
}

}  // namespace game
