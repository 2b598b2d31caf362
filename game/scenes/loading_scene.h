#pragma once
// The loading scene "00_Loading", built in code: the loading overlay with the title artwork and
// the controller's canvas with the loading bar and the terms-of-use panel.
#include <memory>

#include "engine/scene/world.h"

namespace game {

class Load_Scene_Controller;
struct Save;

inline constexpr const char* kPrivacyPolicyUrl = "https://village.example.org/privacy";

// Builds the scene into the world; returns its controller. The save decides the portal look.
Load_Scene_Controller& BuildLoadingScene(eng::World& world, std::shared_ptr<const Save> save = nullptr);

}  // namespace game
