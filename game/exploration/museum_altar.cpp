/*
 * Shows or hides one altar's artifact from the running world's save, pops it in when it is
 * presented, and dresses the altar in a style. RefreshState and Pop both end by queuing a delayed
 * idle through PlayIdleAfter, which keeps at most one delay pending in idleLater_.
 */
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
    // An icon name the library lacks clears the sprite, so a previous artifact's picture does not
    // linger.
    artifactRenderer->sprite = library.Contains(icon) ? library.Find(icon) : nullptr;
}

void Museum_Altar::RefreshState() {
    const Save_Data* data = WorldData();
    if (objArtifact) objArtifact->SetActive(data && data->museum_Inventory.IsSeenArtifact(GetUID()));
    PlayIdleAfter(0, kIdleDelayMax);
}

void Museum_Altar::PlayIdle() {
    // Tested when the delay ends, since the artifact or its room may have been hidden in the
    // meantime.
    if (!objArtifact || !objArtifact->activeInHierarchy() || !animArtifact || !animArtifact->hasController()) return;
    animArtifact->SetInteger(kKey, 0);
    animArtifact->Play(kIdleState);
}

void Museum_Altar::Pop() {
    if (Artifact_Pop_Particle_Pooling* puff = Artifact_Pop_Particle_Pooling::Of(world()))
        puff->SpawnAtPosition(GetArtifactPosition(), kPopScale);
    if (objArtifact) objArtifact->SetActive(true);
    if (animArtifact && animArtifact->hasController()) animArtifact->SetInteger(kKey, 1);
    PlayIdleAfter(kIdleDelayAfterPop, kIdleDelayMax);
}

void Museum_Altar::PlayIdleAfter(float minSeconds, float maxSeconds) {
    // Without this stop, a refresh that drew 1.8 seconds would end a pop begun one second later
    // after only 0.8 seconds, short of the pop's one-second minimum.
    StopRoutine(idleLater_);
    idleLater_ = StartRoutine(PlayIdleLater(idleDelays_.Range(minSeconds, maxSeconds)));
}

eng::Routine Museum_Altar::PlayIdleLater(float seconds) {
    co_await eng::WaitSeconds(seconds);
    PlayIdle();
}

void Museum_Altar::UseStyle(int style) {
    for (const Objects& objs : objsStyle) SetActiveStyle(&objs, false);
    // Leaving here also keeps style - 1 inside both arrays: style 17 reads index 16, and 18 goes
    // no further.
    if (style > kStyleCount) return;
    const bool isStyled = style >= 1;
    if (isStyled) SetActiveStyle(&objsStyle[static_cast<std::size_t>(style - 1)], true);
    if (objArtifact)
        objArtifact->transform().SetLocalPosition(isStyled ? posStyle[static_cast<std::size_t>(style - 1)] : eng::Vec3{});
}

void Museum_Altar::SetActiveStyle(const Objects* objs, bool isActive) {
    if (!objs) return;
    for (const eng::Ref<eng::Entity>& o : *objs)
        if (o) o->SetActive(isActive);
}

eng::Vec3 Museum_Altar::GetArtifactPosition() const {
    return objArtifact ? objArtifact->transform().position() : transform().position();
}

}  // namespace game
