/*
 * Quotes the visiting wise man's gift and, on execution, stores it and ends the visit. The quote
 * takes currency and amount from the visitor's role; the execute looks the visitor up again, since
 * he may have left in between, but gives what the quote it was handed says.
 */
#include "game/visitors/wiseman_gift.h"

#include "engine/core/random.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_wiseman.h"
#include "game/visitors/wiseman_controller.h"

namespace game {

Offer_Quote QuoteWisemanGift(const Village& village) {
    Offer_Quote quote;
    Worker* wiseman = village.king ? Wiseman_Controller::VisitingWiseman(village.king->world()) : nullptr;
    const Worker_Wiseman* role = wiseman ? wiseman->m_WorkerWiseman() : nullptr;
    if (!role) return quote;
    quote.isPaidByVideo = quote.isOpen = quote.isCovered = true;
    quote.gives.push_back({.currency = role->wisemanReward, .amount = role->rewardAmount});
    return quote;
}

bool ExecuteWisemanGift(const Offer_Quote& quote, const Village& village) {
    Worker* wiseman = village.king ? Wiseman_Controller::VisitingWiseman(village.king->world()) : nullptr;
    Save* save = village.holder ? village.holder->m_Save() : nullptr;
    Save_Data* data = village.world;
    // PayQuote stands last in the chain, so nothing is paid unless the visitor, the save and the
    // world data are all there.
    if (!wiseman || !wiseman->m_WorkerWiseman() || !save || !data || !PayQuote(quote, data->inventory))
        return false;
    StoreGifts(quote, data->inventory);
    save->isFirstWisemanPass = true;
    if (const Game_Settings* settings = village.holder->m_GameSettings()) {
        const GameSettingData& g = settings->gameSettingData;
        data->wiseman_Inventory.AddTimeOut(
            Wiseman_Controller::kCountdown,
            eng::Random::Global().Range(g.wisemanAdditionalCooldownMin, g.wisemanAdditionalCooldownMax),
            Timeout_Renewal::Renew);
    }
    // The stay is removed so that it cannot run out later and have the controller's ReArm replace
    // the cooldown set above.
    data->wiseman_Inventory.DeleteTimeOut(Wiseman_Controller::kStay);
    Wiseman_Controller::SendAway(*wiseman);
    return true;
}

}  // namespace game
