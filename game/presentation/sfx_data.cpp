/*
 * Picks a clip and its settings, plays it through an SfxObject and tracks the ones playing.
 * Prepare obtains and fills the object, Start registers and plays it, and Test runs both.
 * SfxFinished takes an object off the list, while TestStop ends all that are still playing.
 */
#include "game/presentation/sfx_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/presentation/sfx_kit_controller.h"
#include "game/presentation/sfx_object.h"

namespace game {

// Clamps negative fades and trims to 0 and finds the shortest clip, skipping empty entries:
// lengths 1.2 and 0.8 give 0.8.
void SfxData::Validate() {
    FadeInDuration = std::max(0.0f, FadeInDuration);
    FadeOutDuration = std::max(0.0f, FadeOutDuration);
    TrimHead = std::max(0.0f, TrimHead);
    TrimTail = std::max(0.0f, TrimTail);
    shortestClipDuration = 0;
    if (clips.empty() || !clips[0]) return;
    shortestClipDuration = clips[0]->length;
    for (const ClipPtr& c : clips)
        if (c) shortestClipDuration = std::min(shortestClipDuration, c->length);
}

SfxData::ClipPtr SfxData::ChooseClip() {
    eng::Random& r = eng::Random::Global();
    const int n = static_cast<int>(clips.size());
    ClipPtr pick = clips[static_cast<std::size_t>(r.Range(0, n))];
    // A single clip could never differ from the last one, so redrawing is left to lists of two or
    // more.
    if (shuffleMode != ShuffleMode::randomUnique || n < 2) return pick;
    // The last draw is used even if it repeats.
    for (int draws = 1; draws < kMaxUniqueDraws && pick == lastPlayedClip; ++draws)
        pick = clips[static_cast<std::size_t>(r.Range(0, n))];
    return pick;
}

SfxObject* SfxData::Prepare(eng::World& world) {
    if (clips.empty()) {
        eng::Log::Error("No clip is attached to this Sound Object");
        return nullptr;
    }
    SfxObject* sfx = nullptr;
    if (SfxPooler* pooler = SfxPooler::Get()) {
        sfx = &pooler->Fetch();
    } else {
        // Without a pooler a fresh entity is built, and its source must be linked by hand because
        // the lines below use sfx->AS.
        eng::Entity& e = world.CreateEntity("");
        auto& source = e.AddComponent<eng::AudioSource>();
        sfx = &e.AddComponent<SfxObject>();
        sfx->AS = &source;
    }
    sfx->entity().SetName("SFX - " + name);
    eng::AudioSource& source = *sfx->AS;
    source.SetClip(ChooseClip());
    source.SetMixerGroup(audioMixer);
    eng::Random& r = eng::Random::Global();
    sfx->volume = rangeVolume ? r.Range(volumeRange.x, volumeRange.y) : volume;
    source.SetPitch(randomPitch ? r.Range(pitchRange.x, pitchRange.y) : pitch);
    sfx->fadeInDuration = FadeInDuration;
    sfx->fadeOutDuration = FadeOutDuration;
    return sfx;
}

void SfxData::Start(SfxObject& sfx) {
    audioObjectsPlaying.push_back(&sfx);
    // Yields an empty pointer, not an exception, when this data is not owned by a shared_ptr.
    sfx.data = weak_from_this().lock();
    // Recorded at the start of play, not in ChooseClip, so a sound prepared but never started does
    // not affect the next unique draw.
    lastPlayedClip = sfx.AS->clip();
    sfx.PlayOneShot();
}

SfxObject* SfxData::Test(eng::World& world) {
    SfxObject* sfx = Prepare(world);
    if (!sfx) return nullptr;
    Start(*sfx);
    return sfx;
}

void SfxData::TestStop() {
    // Walks a copy, because SfxFinished erases from audioObjectsPlaying and would upset a loop
    // over the list itself.
    std::vector<eng::Ref<SfxObject>> playing = audioObjectsPlaying;
    for (auto& sfx : playing)
        if (sfx) sfx->OnClipFinished();
    audioObjectsPlaying.clear();
}

void SfxData::SfxFinished(SfxObject& sfx) {
    // Entries whose object has been destroyed are dropped in the same pass.
    std::erase_if(audioObjectsPlaying, [&](const eng::Ref<SfxObject>& r) { return !r || r.get() == &sfx; });
}

}  // namespace game
