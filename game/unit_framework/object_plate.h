#pragma once
// The plate over a unit that shows what it carries; hidden from the unit's first frame.
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

class Object_Plate : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::Entity> objPlate;

    void OnStart() override { TurnOff(); }
    void TurnOn(eng::SpritePtr sprite, eng::Vec3 scale);
    void TurnOff();
    bool m_IsPlateEnable() const { return objPlate && objPlate->activeSelf(); }
};

class Worker_Plate : public Object_Plate {};
class Beast_Plate : public Object_Plate {};

}  // namespace game
