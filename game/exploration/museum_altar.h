#pragma once
// One artifact's place in a museum room: the artifact shows only once it has been presented
// there; a presentation pops it in with a puff.
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/design_items.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Museum_Altar : public eng::Component, public Holder_Access {
public:
    static constexpr float kPopScale = 1;

    const Artifact_Data* artifact_Data = nullptr;  // held by the design database
    eng::Ref<eng::Entity> objArtifact;             // the displayed artifact
    eng::Ref<eng::SpriteRenderer> artifactRenderer;

    void RefreshIcon();
    // Shown exactly when the running world's museum has presented the artifact.
    void RefreshState();
    // The presentation: the puff, then the artifact.
    void Pop();
    std::string GetUID() const { return artifact_Data ? artifact_Data->uid : std::string(); }
    eng::Vec3 GetArtifactPosition() const;
};

}  // namespace game
