#pragma once
// "+N" texts with an icon shown at a world position for 1 s of game time, from a small pool
// that only grows: a pop-up is reused once its countdown has ended, never destroyed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class World_Pop_Up_Content : public eng::Component {
public:
    eng::Ref<eng::Text> txt;   // may be absent
    eng::Ref<eng::Image> img;  // may be absent
    eng::RoutineHandle showPopUpCoroutine;

    using Callback = std::function<void(World_Pop_Up_Content&)>;
    // The image keeps its previous sprite when none is given.
    void Show(const std::string& text, float showTimer, Callback callback, eng::SpritePtr sprite = nullptr);

private:
    eng::Routine Countdown(float showTimer, Callback callback);
};

class World_Pop_Up : public eng::Component {
public:
    std::string prefab;  // template name; its root carries a World_Pop_Up_Content
    eng::Ref<eng::Entity> spawnParent;
    std::vector<eng::Ref<World_Pop_Up_Content>> notUsed, inUsed;

    static constexpr float kShowSeconds = 1;

    void ShowWorldPopUp(eng::Vec3 objPos, const std::string& text, eng::SpritePtr sprite = nullptr);
    void OnFinishShow(World_Pop_Up_Content& obj);

private:
    World_Pop_Up_Content* Take();
};

// What a worker unloads at the King; the last one created is the one shown.
class Unload_Pop_Up : public World_Pop_Up, public eng::WorldInstance<Unload_Pop_Up> {
public:
    // Of(world) (eng::WorldInstance): the last one created.
    void OnCreate() override { SetInstance(); }
};

}  // namespace game
