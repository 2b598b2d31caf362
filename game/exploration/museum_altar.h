#pragma once
// One artifact's place in a museum room: the artifact shows only once it has been presented
// there; a presentation pops it in with a puff, and a shown artifact floats idle. An altar may
// be dressed in one of seventeen styles, each with its own decoration and artifact place.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/design_items.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Museum_Altar : public eng::Component, public Holder_Access {
public:
    using Objects = std::vector<eng::Ref<eng::Entity>>;
    static constexpr float kPopScale = 1;
    static constexpr int kStyleCount = 17;
    static constexpr const char* kKey = "key";  // 0 idle, 1 popping
    static constexpr const char* kIdleState = "Artifact Idle";
    static constexpr float kIdleDelayMax = 2;  // seconds, after a refresh (from 0) or a pop (from 1)
    static constexpr float kIdleDelayAfterPop = 1;

    const Artifact_Data* artifact_Data = nullptr;  // held by the design database
    eng::Ref<eng::Entity> objArtifact;             // the displayed artifact
    eng::Ref<eng::SpriteRenderer> artifactRenderer;
    eng::Ref<eng::Animator> animArtifact;
    // Style n (1 to 17) is index n - 1: its decoration, and the artifact's local position in it.
    std::array<Objects, kStyleCount> objsStyle;
    std::array<eng::Vec3, kStyleCount> posStyle{};

    void RefreshIcon();
    // Shown exactly when the running world's museum has presented the artifact; it floats idle
    // after a random moment.
    void RefreshState();
    // A shown artifact floats idle.
    void PlayIdle();
    // The presentation: the puff, then the artifact, idle again after a random moment.
    void Pop();
    // Dresses the altar in style 1 to 17; 0 or below: no decoration, the artifact at the centre;
    // above 17: no decoration, the artifact left where it is.
    void UseStyle(int style);
    static void SetActiveStyle(const Objects* objs, bool isActive);
    std::string GetUID() const { return artifact_Data ? artifact_Data->uid : std::string(); }
    eng::Vec3 GetArtifactPosition() const;

private:
    void PlayIdleAfter(float minSeconds, float maxSeconds);
    eng::Routine PlayIdleLater(float seconds);

    eng::RoutineHandle idleLater_;
    // The idle delays draw from the altar's own stream, so the museum's looks never shift the
    // game's shared random sequence.
    eng::Random idleDelays_;
};

}  // namespace game
