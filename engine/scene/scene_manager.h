#pragma once
// Scenes registered by index and name, built in code. A load takes effect at the end of the
// frame; a background load holds at progress 0.9 until activation is allowed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace eng {

class World;

struct SceneLoad {
    float progress = 0;                // 0..0.9 while loading, 1 once activated
    bool allowSceneActivation = true;
    bool isDone = false;
    Event<> completed;                 // raised after the new scene has been built
};

class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    void Register(int index, std::string name, Builder build);
    bool Has(const std::string& name) const { return Find(name) >= 0; }

    // Synchronous load: the old scene goes and the new one is built at the end of this frame.
    bool Load(const std::string& name);
    bool Load(int index);
    // Background load; null for an unknown scene.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    std::shared_ptr<SceneLoad> LoadAsync(int index);

    const std::string& activeName() const { return activeName_; }
    int activeIndex() const { return activeIndex_; }

private:
    friend class World;
    struct Entry {
        int index;
        std::string name;
        Builder build;
    };
    int Find(const std::string& name) const;
    int FindIndex(int index) const;
    void Advance(World& world);  // called at the end of each frame

    std::vector<Entry> scenes_;
    int pending_ = -1;  // entry to switch to at the end of this frame
    std::shared_ptr<SceneLoad> pendingLoad_;
    std::string activeName_;
    int activeIndex_ = -1;
};

}  // namespace eng
