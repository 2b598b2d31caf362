/*
 * Gives each beast a text key from its position and keeps a shared map from key to living beast.
 * The key is made at the first m_UID call, so FindByUID cannot find a beast before that; renewal
 * and destruction take it out of the map.
 */
#include "game/world/beast_base.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/scene/entity.h"

namespace game {
namespace {

// The keys held by living beasts, so that two never share one.
eng::Static<std::unordered_map<std::string, Beast_Base*>> keysInUse;

std::string CellKey(eng::Vec3 p) {
    auto part = [](float v) { return std::to_string(static_cast<long long>(std::trunc(v))); };
    return std::string(Beast_Base::kKeyPrefix) + part(p.x) + "_" + part(p.y) + "_" + part(p.z);
}

}  // namespace

Beast_Base::OnDead Beast_Base::onDead;

bool Beast_Base::IsKeyFree(const std::string& key) const {
    if (keysInUse->count(key)) return false;
    return std::find(formerUIDs.begin(), formerUIDs.end(), key) == formerUIDs.end();
}

const std::string& Beast_Base::m_UID() {
    if (!uid.empty()) return uid;
    const std::string cell = CellKey(transform().position());
    std::string key = cell;
    for (int n = 2; !IsKeyFree(key); ++n) key = cell + "_" + std::to_string(n);
    uid = key;
    keysInUse.get()[uid] = this;
    return uid;
}

void Beast_Base::ReleaseUID() {
    if (uid.empty()) return;
    auto it = keysInUse->find(uid);
    // Erases the entry only while it still points to this beast.
    if (it != keysInUse->end() && it->second == this) keysInUse->erase(it);
}

void Beast_Base::RenewUID() {
    ReleaseUID();
    // ReleaseUID leaves uid filled, so the old key can be remembered here before it is cleared.
    if (!uid.empty()) formerUIDs.push_back(uid);
    uid.clear();
}

Beast_Base* Beast_Base::FindByUID(const std::string& key) {
    auto it = keysInUse->find(key);
    return it == keysInUse->end() ? nullptr : it->second;
}

void Beast_Base::OnDestroy() {
    ReleaseUID();
    Base_Object::OnDestroy();
}

}  // namespace game
