#include "game/exploration/museum_altar.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/exploration/artifact_pop_particle_pooling.h"
#include "game/foundation/save_data.h"

namespace game {

void Museum_Altar::RefreshIcon() {
    if (!artifactRenderer || !artifact_Data) return;
    auto& library = world().Service<eng::SpriteLibrary>();
    const std::string& icon = artifact_Data->icon;
    artifactRenderer->sprite = library.Contains(icon) ? library.Find(icon) : nullptr;
}

void Museum_Altar::RefreshState() {
    const Save_Data* data = WorldData();
    if (objArtifact) objArtifact->SetActive(data && data->museum_Inventory.IsSeenArtifact(GetUID()));
}

void Museum_Altar::Pop() {
    if (Artifact_Pop_Particle_Pooling* puff = Artifact_Pop_Particle_Pooling::Get())
        puff->SpawnAtPosition(GetArtifactPosition(), kPopScale);
    if (objArtifact) objArtifact->SetActive(true);
}

eng::Vec3 Museum_Altar::GetArtifactPosition() const {
    return objArtifact ? objArtifact->transform().position() : transform().position();
}

}  // namespace game
