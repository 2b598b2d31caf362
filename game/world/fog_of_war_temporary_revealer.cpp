#include "game/world/fog_of_war_temporary_revealer.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/foundation/tags.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_shade.h"
#include "game/world/fog_of_war_temporary_revealer_pooling.h"
#include "game/world/map_time.h"

namespace game {

namespace {
constexpr float kRadiusPerScale = 0.25f / 10;  // 70 looks within 1.75 units, 100 within 2.5
}  // namespace

void Fog_Of_War_Temporary_Revealer::TemporaryReveal(eng::Entity* follow, float s, bool stayStill, float targetTimer,
                                                    bool revealTree, bool isNotTurnOffObjsRevealer) {
    timer = saveTimer = targetTimer;
    isRevealTree = revealTree;
    isStayStill = stayStill;
    isTurnOff = false;
    followObj = follow;
    if (follow) transform().SetPosition(follow->transform().position());
    scale = s * kRadiusPerScale;
    transform().SetLocalScale(eng::Vec3{s, s, s});
    for (const eng::Ref<eng::Entity>& mask : objsRevealer) {
        if (!mask) continue;
        mask->transform().SetLocalPosition({});
        mask->transform().SetLocalScale(1);
        mask->SetActive(isNotTurnOffObjsRevealer);
        if (isNotTurnOffObjsRevealer) Pass();
    }
}

void Fog_Of_War_Temporary_Revealer::OnUpdate() {
    timer -= MapDeltaTime();
    if (timer > 0) return;
    timer = saveTimer;
    Pass();
}

void Fog_Of_War_Temporary_Revealer::Pass() {
    if (isTurnOff) return;
    if (!followObj) {
        // Its actor went away without turning it off: what it showed hides, and it goes back to
        // the pool instead of ticking every frame for nobody.
        TurnOff();
        if (auto* pool = Fog_Of_War_Temporary_Revealer_Pooling::Of(world())) pool->ReturnObject(&entity());
        return;
    }
    const eng::Vec3 pos = followObj->transform().position();
    const std::size_t placed = static_cast<std::size_t>(revealStackCount);
    if (placed < objsRevealer.size() && objsRevealer[placed]) {
        eng::Entity& mask = *objsRevealer[placed];
        mask.transform().SetLocalScale(1);
        mask.transform().SetPosition(pos);
        mask.SetActive(true);
        // The mask clears the fog picture where it is placed, for good; what it shows is shown
        // for two passes only.
        if (Fog_Of_War_Shade* shade = Fog_Of_War_Shade::Of(world())) shade->ClearOnly(pos, scale);
    }
    if (isRevealTree) RevealAround(pos, placed == 0 ? tmpRevealObjs : tmpRevealObjs2);
    if (++revealStackCount > 1 || isStayStill) revealStackCount = 0;
    HideCycle();
}

bool Fog_Of_War_Temporary_Revealer::IsListed(const Fog_Of_War_Object_SetActive* obj) const {
    auto holds = [obj](const auto& list) {
        return std::any_of(list.begin(), list.end(), [obj](const auto& r) { return r.get() == obj; });
    };
    return holds(tmpRevealObjs) || holds(tmpRevealObjs2);
}

void Fog_Of_War_Temporary_Revealer::RevealAround(eng::Vec3 pos, std::vector<eng::Ref<Fog_Of_War_Object_SetActive>>& list) {
    // Every fog object's entity sits on the fog layer: the rest (walkers, taps) is not looked at.
    world().Service<eng::Physics>().OverlapInto(eng::Shape::Sphere(pos, scale), near_, Layers::FogObjectMask);
    for (eng::Collider* c : near_) {
        auto* fog = c->entity().GetComponent<Fog_Of_War_Object_SetActive>();
        if (!fog || IsListed(fog) || !fog->isTemporaryRevealable || fog->isForceHide || fog->m_IsOneTimeRevealed())
            continue;
        list.emplace_back(fog);
        fog->TemporaryReveal(true);
    }
}

// Pass 3 hides what mask 0 showed, pass 4 what mask 1 showed; then the cycle starts again.
void Fog_Of_War_Temporary_Revealer::HideCycle() {
    const int pass = revealStackToTurnOffCount++;
    if (pass == 2 && !isStayStill) Hide(tmpRevealObjs, true);
    if (pass == 3) {
        revealStackToTurnOffCount = 0;
        if (!isStayStill) Hide(tmpRevealObjs2, true);
    }
}

void Fog_Of_War_Temporary_Revealer::Hide(std::vector<eng::Ref<Fog_Of_War_Object_SetActive>>& list, bool lastFirst) {
    if (lastFirst) std::reverse(list.begin(), list.end());
    for (const eng::Ref<Fog_Of_War_Object_SetActive>& o : list)
        if (o) o->TemporaryReveal(false);
    list.clear();
}

void Fog_Of_War_Temporary_Revealer::TurnOff() {
    isTurnOff = true;
    Hide(tmpRevealObjs, false);
    Hide(tmpRevealObjs2, false);
}

}  // namespace game
