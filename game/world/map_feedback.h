#pragma once
// The puffs, sounds and worker ticks that buildings and decorations ask for. The effect pools and
// the sound controller fill the hooks when they exist; unset hooks do nothing, so the world map
// runs (and is tested) without them.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/static_registry.h"

namespace eng {
class World;
}

namespace game {

class Base_Object;

struct Map_Feedback {
    static eng::Static<std::function<void(const eng::World&, eng::Vec3, float)>> playPuff;  // state-change puff, scale
    static eng::Static<std::function<void(eng::Vec3)>> playBuildingDone;
    static eng::Static<std::function<void()>> playKingTap;
    static eng::Static<std::function<void(Base_Object*)>> showWorkerTick;

    // Points the hooks at the scene's sound controller and effect pools, looked up at each call.
    static void ConnectSceneServices();

    static void Puff(const eng::World& world, eng::Vec3 pos, float scale = 1) {
        if (playPuff.get()) playPuff.get()(world, pos, scale);
    }
    static void BuildingDone(eng::Vec3 pos) {
        if (playBuildingDone.get()) playBuildingDone.get()(pos);
    }
    static void KingTap() {
        if (playKingTap.get()) playKingTap.get()();
    }
    static void WorkerTick(Base_Object* w) {
        if (w && showWorkerTick.get()) showWorkerTick.get()(w);
    }
};

}  // namespace game
