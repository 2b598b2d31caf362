/*
 * Switches the world between registered scenes in two stages: a load request only records the
 * chosen entry in pending_, and Advance later clears the world and calls that entry's builder. A
 * background request also shares a SceneLoad with its caller to report progress and completion. A
 * newer request replaces an unfinished one, and an unknown scene changes nothing.
 */
#include "engine/scene/scene_manager.h"

#include "engine/scene/world.h"

namespace eng {

namespace {
// A background load reaches 0.9 over three frames, so waiting code sees it move.
constexpr float kLoadStep = 0.3f;
constexpr float kLoadHold = 0.9f;
}  // namespace

void SceneManager::Register(int index, std::string name, Builder build) {
    scenes_.push_back({index, std::move(name), std::move(build)});
}

int SceneManager::Find(const std::string& name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SceneManager::FindIndex(int index) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].index == index) return static_cast<int>(i);
    return -1;
}

bool SceneManager::Load(const std::string& name) {
    int e = Find(name);
    if (e < 0) return false;
    pending_ = e;
    // Otherwise Advance would hold this load back by the progress of an earlier background one.
    pendingLoad_.reset();
    return true;
}

bool SceneManager::Load(int index) {
    int e = FindIndex(index);
    if (e < 0) return false;
    pending_ = e;
    pendingLoad_.reset();
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    int e = Find(name);
    if (e < 0) return nullptr;
    pending_ = e;
    pendingLoad_ = std::make_shared<SceneLoad>();
    return pendingLoad_;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int index) {
    int e = FindIndex(index);
    if (e < 0) return nullptr;
    return LoadAsync(scenes_[static_cast<size_t>(e)].name);
}

void SceneManager::Advance(World& world) {
    if (pending_ < 0) return;
    if (pendingLoad_) {
        auto& load = *pendingLoad_;
        if (load.progress < kLoadHold) {
            // Gives 0.3, 0.6 and 0.9 on three calls; the clamp makes the last exactly kLoadHold,
            // so activation comes on the fourth at the earliest.
            load.progress = std::min(kLoadHold, load.progress + kLoadStep);
            return;
        }
        if (!load.allowSceneActivation) return;
    }
    // Copied, and the pending fields cleared before building, so that a builder may register
    // scenes or request another load, which then waits for the next Advance.
    const Entry entry = scenes_[static_cast<size_t>(pending_)];
    auto load = std::move(pendingLoad_);
    pending_ = -1;
    world.ClearScene();
    activeName_ = entry.name;
    activeIndex_ = entry.index;
    entry.build(world);
    if (load) {
        load->progress = 1;
        load->isDone = true;
        load->completed.Invoke();
    }
}

}  // namespace eng
