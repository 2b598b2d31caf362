/*
 * Runs the design import: Parse walks the worksheets of one spreadsheet in a fixed order and hands
 * each to the method that turns it into design data. These methods write through game_Database and
 * map_Generator_Data, so both must be set before Parse is called. Order matters, because the
 * unlock list checks its rewards against the drops already in the database. The deck needs no
 * sheet, as its steps are built in code.
 */
#include "game/tools/sheet_sync.h"

#include "engine/core/log.h"
#include "game/foundation/save.h"
#include "game/tools/design_sheet_readers.h"

namespace game {

Sheet_Sync::NoArg Sheet_Sync::onSynced;
Sheet_Sync::OnSyncFailed Sheet_Sync::onSyncFailed;

// Without a save the answer is false, so an import can run when none is set.
bool Sheet_Sync::IsUseOruBalancing() const { return save && save->isUseOruBalancing; }

void Sheet_Sync::Parse(const Sheets& sheets) {
    using design_sheets::Need;
    ParseBeastData(Need(sheets, "Beast_List"));
    ParseHunterRequestBeast(Need(sheets, "Hunter_Request_Beast"));
    ParseResourceList(Need(sheets, "Resource_List"));
    ParseResourceDropList(Need(sheets, "Resource_Drop_List"));
    // Sheet titles count worlds from 1 but the parsers take them from 0: New_Worker_Order1 is read
    // as world 0 and New_Worker_Order3 as world 2.
    for (int w = 0; w < 3; ++w) ParseNewWorkerOrder(Need(sheets, "New_Worker_Order" + std::to_string(w + 1)), w);
    ParseActionRequestCost(Need(sheets, "Action_Request_Cost"));
    for (int w = 0; w < 3; ++w) ParseNewBuildingOrder(Need(sheets, "New_Building_Order" + std::to_string(w + 1)), w);
    ParseDecorationList(Need(sheets, "Decoration_List"));
    ParseWisemanRequestList(Need(sheets, "Wiseman_Request_List"));
    ParseMerchantRequestList(Need(sheets, "Merchant_Request_List"));
    ParseStaminaList(Need(sheets, "Stamina_List"));
    ParseUnlockList(Need(sheets, "Unlock_List"));
    // Emptied ahead of the loop, so entries of an earlier import are gone before Map1 to Map3 are
    // read.
    map_Generator_Data->maps.clear();
    for (int m = 1; m <= 3; ++m) ParseMap(Need(sheets, "Map" + std::to_string(m)));
    ParseIAP(Need(sheets, "IAP"));
    ParseGameSettings(Need(sheets, "Game_Settings"));
    ParseDeck();
}

// No sheet holds the deck: it is always these seven steps, numbered 1 to 7, one of each and
// 1 to 5 targets for 1 to 5 workers. The dealer indexes them by position (0 is the newcomer step).
void Sheet_Sync::ParseDeck() {
    eng::Log::Info("ParseDeck");
    using A = Deck_Data::Deck_Action;
    using W = Worker_Group_Type;
    const std::pair<A, W> order[] = {{A::NewWorker, W::Woodcutter}, {A::Action, W::Woodcutter}, {A::Action, W::Builder},
                                     {A::Action, W::Farmer},        {A::Action, W::Harvester},  {A::Action, W::Hunter},
                                     {A::Action, W::Miner}};
    auto& steps = game_Database->deck_Data.datas.steps;
    steps.clear();
    for (const auto& [action, type] : order) {
        Deck_Data::Data::Step s;
        // The size is taken before the push, so the first step gets 0 + 1 = 1 and the last 6 + 1 =
        // 7.
        s.step = static_cast<int>(steps.size()) + 1;
        s.deck_Action = action;
        s.worker_Group_Type = type;
        s.quantity = 1;
        s.resourcesMaxFor1Workers = 1;
        s.resourcesMaxFor2Workers = 2;
        s.resourcesMaxFor3Workers = 3;
        s.resourcesMaxFor4Workers = 4;
        s.resourcesMaxFor5Workers = 5;
        steps.push_back(s);
    }
}

}  // namespace game
