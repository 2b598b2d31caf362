#pragma once
// A red badge with an optional count on a HUD button.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

namespace game {

class Base_Alert : public eng::Component {
public:
    Base_Alert() = default;
    Base_Alert(eng::Ref<eng::Entity> badge, eng::Ref<eng::Text> count) : objAlert(badge), txtAlertCount(count) {}

    eng::Ref<eng::Entity> objAlert;
    eng::Ref<eng::Text> txtAlertCount;

    virtual void TearDown() {}
    virtual void SetUp() { Hide(); }

    // An empty text keeps the count shown before.
    void Show(const std::string& txt = {}) {
        if (objAlert) objAlert->SetActive(true);
        if (!txt.empty() && txtAlertCount) txtAlertCount->text = txt;
    }
    void Hide() {
        if (objAlert) objAlert->SetActive(false);
    }

    void OnCreate() override { SetUp(); }
    void OnDestroy() override { TearDown(); }
};

}  // namespace game
