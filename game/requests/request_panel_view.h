#pragma once
// Small switches the request panel's files share for its optional scene objects.
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game::panel_view {

inline void SetActive(const eng::Ref<eng::Entity>& e, bool active) {
    if (e) e->SetActive(active);
}

}  // namespace game::panel_view
