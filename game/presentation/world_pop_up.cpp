/*
 * Shows timed texts at world positions and recycles their objects. ShowWorldPopUp takes a content
 * from notUsed or instantiates one, enters it in inUsed and starts its countdown; the callback at
 * the end hands it back through OnFinishShow.
 */
#include "game/presentation/world_pop_up.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/foundation/debugger.h"

namespace game {

void World_Pop_Up_Content::Show(const std::string& text, float showTimer, Callback callback, eng::SpritePtr sprite) {
    if (txt) txt->text = text;
    if (img && sprite) img->sprite = sprite;
    entity().SetActive(true);
    // A second Show on the same content replaces the running countdown, so the earlier callback no
    // longer comes.
    StopRoutine(showPopUpCoroutine);
    showPopUpCoroutine = StartRoutine(Countdown(showTimer, std::move(callback)));
}

eng::Routine World_Pop_Up_Content::Countdown(float showTimer, Callback callback) {
    // A showTimer of 0 or less skips the loop and goes straight to the callback.
    while (showTimer > 0) {
        showTimer = std::max(0.0f, showTimer - Debugger::GameDeltaTime());
        co_await eng::NextFrame{};
    }
    // The callback runs before the object goes off, which ends this routine.
    if (callback) callback(*this);
    entity().SetActive(false);
}

World_Pop_Up_Content* World_Pop_Up::Take() {
    while (!notUsed.empty()) {
        eng::Ref<World_Pop_Up_Content> first = notUsed.front();
        notUsed.erase(notUsed.begin());
        if (first) return first.get();  // one destroyed with its scene is skipped
    }
    eng::Entity* e = world().Instantiate(prefab, spawnParent ? &spawnParent->transform() : &transform());
    World_Pop_Up_Content* content = e ? e->GetComponent<World_Pop_Up_Content>() : nullptr;
    if (!content) eng::Log::Error("World_Pop_Up >> the template '" + prefab + "' has no World_Pop_Up_Content");
    return content;
}

void World_Pop_Up::ShowWorldPopUp(eng::Vec3 objPos, const std::string& text, eng::SpritePtr sprite) {
    World_Pop_Up_Content* content = Take();
    if (!content) return;
    // Entered before Show, because OnFinishShow returns to the pool only what it finds in inUsed.
    inUsed.push_back(content);
    content->transform().SetPosition(objPos);
    content->Show(text, kShowSeconds, [this](World_Pop_Up_Content& c) { OnFinishShow(c); }, std::move(sprite));
}

void World_Pop_Up::OnFinishShow(World_Pop_Up_Content& obj) {
    auto it = std::find_if(inUsed.begin(), inUsed.end(), [&](const auto& r) { return r.get() == &obj; });
    // Ignoring an object that is not in use keeps a repeated finish from pooling it twice.
    if (it == inUsed.end()) return;
    inUsed.erase(it);
    notUsed.push_back(&obj);
}

}  // namespace game
