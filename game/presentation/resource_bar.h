#pragma once
// The currency bar: food, stone, marble, gems, wood and keys in storage, a mystery cover over a
// currency the player never had, and a collapsible part for the additional currencies.
// Closed, the bar is a see-through backdrop: taps pass it to the map (the bubbles under it), and
// only its hanging tab opens it. Open, the whole bar takes taps, and any closes it.
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"

namespace game {

class Resource_Bar : public eng::Component, public Holder_Access, public eng::WorldInstance<Resource_Bar> {
  public:
    static constexpr const char* kUnknown = "??";

    // Of(world) (eng::WorldInstance): the last one created.

    eng::Ref<eng::Text> txtFood;
    eng::Ref<eng::Text> txtStone;
    eng::Ref<eng::Entity> stoneMystery;
    eng::Ref<eng::Text> txtGem;
    eng::Ref<eng::Entity> gemMystery;
    eng::Ref<eng::Text> txtCopper;
    eng::Ref<eng::Entity> copperMystery;
    eng::Ref<eng::Text> txtWood;  // the additional part: wood and keys, never covered
    eng::Ref<eng::Text> txtKey;
    eng::Ref<eng::Button> btnOpenCloseAdditionalCurrencyBar;  // may be empty
    std::vector<eng::Ref<eng::Entity>> objAdditionalCurrencyBars;
    eng::Ref<eng::Entity> objDropdownClosed;
    eng::Ref<eng::Image> imgShade;  // the bar's backdrop; catches taps only while open (may be empty)
    eng::Ref<eng::VerticalLayoutGroup> verticalLayoutGroup;
    float collapseHeight = 153;
    float expandHeight = 250;
    eng::Ref<eng::UIRect> rt;

    void Refresh();
    void RefreshHiddenIcon();
    void SetActiveAdditionalBar(bool isActive);
    void OnOpenCloseAdditionalCurrencyBarButtonTap();
    // Opens the additional part the first time the King is tapped with such currencies about.
    void OpenAdditionalCurrencyBarButtonTap();

    void OnCreate() override;
    void OnStart() override;

  private:
    struct Row {
        Currency_Type currency;
        eng::Ref<eng::Text>* text;
        eng::Ref<eng::Entity>* cover;
        bool* seen;
    };
    std::vector<Row> HiddenRows(Save& save);
    static void SetCover(eng::Ref<eng::Entity>& cover, bool active);
};

}  // namespace game
