#pragma once
// Switches pointer catching off on every image and text below an element, so that only the
// element itself takes presses. Children added or activated later keep their own setting.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class ClearAllChildRaycast : public eng::Component {
public:
    bool DoOnStart = true;
    std::vector<eng::Ref<eng::Image>> imagesInChild;
    std::vector<eng::Ref<eng::Text>> textsInChild;

    void DisableAllRaycast();
    void OnStart() override {
        if (DoOnStart) DisableAllRaycast();
    }
};

}  // namespace game
