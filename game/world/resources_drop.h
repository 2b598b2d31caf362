#pragma once
// A pickup lying on the map: what it is worth, who dropped it, and its flight from the dropper
// to its spot, after which workers may collect it.
#include <string>

#include "engine/core/curve.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/design_items.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/world_map_records.h"

namespace game {

class Object_Resources;
class Move_By_Animation_Curve;

class Resources_Drop : public eng::Component, public Holder_Access {
public:
    enum class Resources_Drop_State { Dropping = 0, Idle = 1 };

    std::string resourcesDropUID;  // the uid of its Resources_Drop_Data in the database
    float plateScale = 1;
    int amount = 1;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<Move_By_Animation_Curve> move_By_Animation_Curve;
    eng::Curve dropAnimationCurve = eng::Curve::EaseInOut(0, 0, 1, 1);
    float lerpTimer = 1;

    // The pickup of a drop record: only a Resources_Drop is ever stored there.
    static Resources_Drop* Of(const Resources_Drop_Inventory::Data& record) {
        return static_cast<Resources_Drop*>(record.m_ResourcesDrop.get());
    }

    const Resources_Drop_Data* resources_Drop_Data();
    Object_Resources* m_ObjectResources() const { return objectResources_.get(); }
    void m_ObjectResources(Object_Resources* node);
    eng::Vec3 m_DropPos() const { return dropPos_; }
    void m_DropPos(eng::Vec3 p) { dropPos_ = p; }
    Resources_Drop_State m_ResourcesDropState() const { return state_; }
    // Dropping starts the flight.
    void m_ResourcesDropState(Resources_Drop_State s);
    Sprite GetSpriteFromSpriteRenderer() const;

    void OnDropping();
    void OnReadyToCollect() { state_ = Resources_Drop_State::Idle; }
    void SetSprite();

private:
    eng::Ref<Object_Resources> objectResources_;
    eng::Vec3 dropPos_;
    Resources_Drop_State state_ = Resources_Drop_State::Dropping;
};

}  // namespace game
