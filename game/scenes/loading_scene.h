#pragma once
// The loading scene "00_Loading", built in code: the loading overlay with the title artwork and
// the controller's canvas with the loading bar and the terms-of-use panel.
#include <memory>
#include <string>

#include "engine/scene/world.h"

namespace game {

class Load_Scene_Controller;
struct Save;

// Builds the scene into the world; returns its controller. The save decides the portal look; the
// privacy-policy address is the design settings' (the default settings' without them).
Load_Scene_Controller& BuildLoadingScene(eng::World& world, std::shared_ptr<const Save> save = nullptr,
                                         const std::string& privacyPolicyUrl = {});

}  // namespace game
