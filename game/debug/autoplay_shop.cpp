// The shop, when gems pile up: now and then the player opens it from the HUD and takes the hiring
// board's worker the village needs, paid in gems, as long as what is left still pays the
// explorer's hire in a world that has none yet; else it closes the shop. Nothing is bought with
// money.
#include <vector>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/debug/autoplay_needs.h"
#include "game/debug/autoplay_player.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save_data.h"
#include "game/visitors/iap_panel.h"
#include "game/visitors/iap_panel_item.h"
#include "game/visitors/iap_ui.h"
#include "game/visitors/shop_purchase.h"

namespace game {
namespace {

struct Board {
    std::vector<Worker_Group_Type> offered;
    std::vector<IAP_Panel_Item*> items;
};

// The gems the shop may take: the balance, less the explorer's hire while none is hired here.
int SpareGems(const Save_Data& data, const Game_Settings* settings) {
    const int gems = data.inventory.GetStorageAmount(Currency_Type::Gem);
    const bool noExplorer = data.explorerWorkers.GetWorkerCountWithExtra() == 0;
    return gems - (noExplorer && settings ? settings->gameSettingData.explorerPrice : 0);
}

Board Affordable(const IAP_Panel& panel, int spare) {
    Board board;
    for (const auto* list : {&panel.iapLargeItems, &panel.iapSmallItems})
        for (const eng::Ref<IAP_Panel_Item>& item : *list) {
            if (!item || !item->m_IsHiringBoard() || item->m_IsLocked() ||
                !item->entity().activeInHierarchy())
                continue;
            const Offer_Quote quote = QuoteShopPurchase(item->ShopOffer(), Village::Of(panel.world()));
            if (quote.isPaidByStore || !quote.CanExecute() || quote.cost > spare) continue;
            board.offered.push_back(item->hiringBoardData->_class);
            board.items.push_back(item.get());
        }
    return board;
}

}  // namespace

bool Autoplay_Player::OpenShop() {
    const double now = world().time().time;
    const Save_Data* data = WorldData();
    if (!data || now - shopAt_ < kShopEverySeconds || SpareGems(*data, HeldSettings()) <= 0) return false;
    for (IAP_UI* button : world().FindAll<IAP_UI>())
        if (Press(button->btn)) {
            shopAt_ = now;
            return true;
        }
    return false;
}

bool Autoplay_Player::AnswerShop() {
    IAP_Panel* panel = IAP_Panel::Of(world());
    const Save_Data* data = WorldData();
    if (!panel || !panel->IsShow() || !data) return false;
    const Board board = Affordable(*panel, SpareGems(*data, HeldSettings()));
    const int pick = PickPurchase(board.offered, Roster());
    if (pick >= 0 && Press(board.items[static_cast<std::size_t>(pick)]->btn)) return true;
    return Press(panel->btnClose);
}

}  // namespace game
