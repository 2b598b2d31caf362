/*
 * Moves objects between a free list and an in-use list. A take reuses the front of the free list
 * or falls back to the virtual AddNewObject; ReturnObject puts the object at the back and
 * deactivates it. The result may be null, so callers check it.
 */
#include "game/presentation/pooling.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/presentation/pooling_returner.h"

namespace game {

void Pooling::SpawnAtPosition(eng::Vec3 pos, float scale) {
    eng::Entity* obj = GetUnusedObject();
    if (!obj) return;
    obj->transform().SetPosition(pos);
    obj->transform().SetLocalScale(scale);
}

eng::Entity* Pooling::SpawnAtPositionAndReturnGameObject(eng::Vec3 pos) {
    eng::Entity* obj = GetUnusedObject();
    if (obj) obj->transform().SetPosition(pos);
    return obj;
}

eng::Entity* Pooling::GetUnusedObject() {
    return TakeUnused(true);
}

eng::Entity* Pooling::AddNewObject() {
    inUsed.emplace_back();
    return nullptr;
}

eng::Entity* Pooling::TakeUnused(bool bindReturner) {
    // Objects destroyed behind the pool's back (a scene going away) are dropped, not handed out.
    std::erase_if(notUsed, [](const eng::Ref<eng::Entity>& r) { return !r; });
    // A new object is entered in inUsed by AddNewObject itself, so this path must not add it
    // again.
    if (notUsed.empty()) return AddNewObject();
    eng::Entity* obj = notUsed.front().get();
    notUsed.erase(notUsed.begin());
    inUsed.emplace_back(obj);
    // Activated before the returner is bound, because Initialize sends an inactive object with a
    // positive timer straight back.
    obj->SetActive(true);
    if (bindReturner)
        if (auto* returner = obj->GetComponent<Pooling_Returner>()) returner->Initialize(this, 0);
    return obj;
}

eng::Entity* Pooling::AddNewObjectFrom(const std::string& prefab, bool bindReturner) {
    eng::Entity* obj = world().Instantiate(prefab, toParent ? &toParent->transform() : nullptr);
    if (!obj) return nullptr;
    if (bindReturner)
        if (auto* returner = obj->GetComponent<Pooling_Returner>()) returner->Initialize(this, 0);
    inUsed.emplace_back(obj);
    return obj;
}

void Pooling::ReturnObject(eng::Entity* obj) {
    if (!obj) return;
    auto it = std::find_if(inUsed.begin(), inUsed.end(),
                           [obj](const eng::Ref<eng::Entity>& r) { return r == obj; });
    // A second return finds no entry here, which keeps an object from being listed as free twice.
    if (it == inUsed.end()) return;
    inUsed.erase(it);
    notUsed.emplace_back(obj);
    obj->SetActive(false);
}

}  // namespace game
