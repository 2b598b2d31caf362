#pragma once
// Asks before an explorer is sent to take a portal down: the entrance's quote (portal_entrance.h:
// the price, a design setting) and a yes button by what storage holds: free, pay, or not enough.
// Yes executes the entrance (paid, the explorer sent); with too little the answer is refused with
// a toast and the panel stays.
#include <functional>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/exploration/portal_entrance.h"
#include "game/foundation/offer_quote.h"
#include "game/foundation/shared_types.h"
#include "game/presentation/base_panel.h"

namespace game {

class Portal;

class Portal_Entrance_Panel : public Base_Panel, public eng::WorldInstance<Portal_Entrance_Panel> {
public:
    static constexpr float kTapBlockSeconds = 1.5f;
    static constexpr const char* kNotEnough = kPortalEntranceShort;

    eng::Ref<eng::Button> btnNo, btnYes, btnYesFree, btnYesNotEnough;
    eng::Ref<Portal> portal;  // the portal asked about
    Offer_Quote quote;        // taken at the opening and at every yes
    std::vector<eng::Ref<eng::Image>> imgsCurrencyCost;
    std::vector<eng::Ref<eng::Text>> txtsCurrencyCost;

    Portal_Entrance_Panel() = default;
    Portal_Entrance_Panel(Base_Panel::Objects objects, const std::function<void(Portal_Entrance_Panel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;

    void OpenPanel(Portal& asked);
    void RefreshPanel();
    void OnNoButtonTap();
    void OnYesButtonTap();
    void OnYesFreeButtonTap();
    void OnYesNotEnoughButtonTap();

    int m_Cost() const { return quote.cost; }
    Currency_Type m_Currency() const { return quote.currency; }

  private:
    void Requote();
    void Close();
};

}  // namespace game
