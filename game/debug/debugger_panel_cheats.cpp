/*
 * Binds the cheat buttons to their handlers and carries out the cheats that finish within the tap;
 * the timed ones are only started from here. A handler looks up the save, the world data, the
 * settings or the King when it runs, and skips the work that needs one it does not find. Floor
 * resources are held twice, as inventory rows and as pile counts, so both resource cheats write
 * the two together. The stump cheat shares a static flag on Debugger with the fast felling
 * routine, and raises it only for the length of its own loop.
 */
#include <string>

#include "engine/core/log.h"
#include "game/debug/debugger_panel.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/time_stamp.h"
#include "game/foundation/unlock_list.h"
#include "game/units/king.h"
#include "game/world/object_resources.h"

namespace game {
namespace {

// The floor rows the resource cheats fill and empty, in their order.
constexpr Currency_Type kFloorCurrencies[] = {Currency_Type::Marble, Currency_Type::Food, Currency_Type::Gem,
                                              Currency_Type::Stone, Currency_Type::Wood};
constexpr int kDelFloorAmount = 10;
constexpr int kFoodKinds = 3;  // carrot, meat and tomato share the food on the floor
// Written over the token count, not added to it, so repeated taps leave the same number.
constexpr int kAllWorldsTokens = 99;
// One hour, taken off the present time to make the away stamp.
constexpr std::int64_t kAwayIncomeSeconds = 3600;

}  // namespace

bool Debugger_Panel::IsCutter(Worker_Group_Type t) {
    return t == Worker_Group_Type::Harvester || t == Worker_Group_Type::Miner || t == Worker_Group_Type::Woodcutter;
}

void Debugger_Panel::BindCheatButtons() {
    // The handler is a template parameter because each lambda below has its own type; that lets a
    // button pass an argument such as a worker type or an amount. A button the scene left unset is
    // skipped.
    auto bind = [this](const eng::Ref<eng::Button>& b, auto handler) {
        if (b) Listen(b->onClick, [this, handler] { handler(*this); });
    };
    using T = Worker_Group_Type;
    bind(btnSpawnHarvester, [](Debugger_Panel& p) { p.CheatAddWorkerNow(T::Harvester); });
    bind(btnSpawnMiner, [](Debugger_Panel& p) { p.CheatAddWorkerNow(T::Miner); });
    bind(btnSpawnWoodcutter, [](Debugger_Panel& p) { p.CheatAddWorkerNow(T::Woodcutter); });
    bind(btnSpawnBuilder, [](Debugger_Panel& p) { p.CheatAddWorkerNow(T::Builder); });
    bind(btnSpawnFarmer, [](Debugger_Panel& p) { p.CheatAddWorkerNow(T::Farmer); });
    bind(btnSpawnHunter, [](Debugger_Panel& p) { p.CheatAddWorkerNow(T::Hunter); });
    bind(btnAdd50FloorResources, [](Debugger_Panel& p) { p.CheatAddFloorResources(50); });
    bind(btnAddFloorResources, [](Debugger_Panel& p) { p.CheatAddFloorResources(10); });
    bind(btnDelFloorResources, [](Debugger_Panel& p) { p.CheatDelFloorResources(); });
    bind(btnCleanStumpAllResources, [](Debugger_Panel& p) { p.CheatCleanStumpAllResources(); });
    bind(btnAllTreesRocksFruitsDead, [](Debugger_Panel& p) { p.OnAllTreesRocksFruitsDead(); });
    bind(btnBuildAll, [](Debugger_Panel& p) { p.OnBuildAll(); });
    bind(btnDestoryResourcesOnBuilding, [](Debugger_Panel& p) { p.OnDestoryResourcesOnBuilding(); });
    bind(btnOpenPassiveIncomePanel, [](Debugger_Panel& p) { p.OnOpenPassiveIncomePanel(); });
    bind(btnNextDailymanUnlock, [](Debugger_Panel& p) { p.OnNextDailymanUnlockButtonTap(); });
    bind(btnUnlockAllWorld, [](Debugger_Panel& p) { p.OnUnlockAllWorld(); });
}

void Debugger_Panel::CheatToggleAutoOrder(bool isOn) {
    eng::Log::Info(std::string("Debugger >> CheatToggleAutoOrder >> isOn: ") + (isOn ? "True" : "False"));
    // Changes the held settings only; without them the tap leaves nothing but its log line.
    if (Game_Settings* s = HeldSettings()) s->gameSettingData.isAutomaticOrder = isOn;
}

void Debugger_Panel::CheatAddWorkerNow(Worker_Group_Type type) {
    eng::Log::Info("Debugger >> CheatAddWorkerNow >> group: " + std::string(NameOf(type)));
    // Hired as an extra, so the groups' capacity does not turn the worker away.
    if (King* king = King::Of(world())) king->AddWorker(type, eng::Vec3{}, nullptr, {.isExtra = true});
}

// Adds the amount to each inventory row and to the matching piles. Gem has a row but no pile is
// written for it, and the Marble row is matched by the copper pile, as the removing cheat shows.
void Debugger_Panel::CheatAddFloorResources(int amount) {
    eng::Log::Info("Debugger >> CheatAddInventoryResources");
    Save_Data* world = WorldData();
    if (!world) return;
    for (Currency_Type c : kFloorCurrencies) world->inventory.StoreResources(amount, c);
    Save_Piles& piles = world->save_Piles;
    // Integer division drops the remainder: 50 gives each of the three food piles 16, 48 together,
    // while the Food row is given 50; 10 gives 3 each.
    for (int* food : {&piles.carrot, &piles.meat, &piles.tomato}) *food += amount / kFoodKinds;
    for (int* pile : {&piles.stone, &piles.wood, &piles.copper}) *pile += amount;
}

// The piles are not lowered by the amount but set anew from what the inventory reports after the
// removal, so they follow its rows whatever they held before.
void Debugger_Panel::CheatDelFloorResources() {
    eng::Log::Info("Debugger >> CheatDelInventoryResources");
    Save_Data* world = WorldData();
    if (!world) return;
    Inventory& inventory = world->inventory;
    for (Currency_Type c : kFloorCurrencies) inventory.UseResources(kDelFloorAmount, c);
    Save_Piles& piles = world->save_Piles;
    // Must come after the removals above. With 25 food left on the floor, each of the three food
    // piles becomes 8.
    const int food = inventory.GetOnTheFloorResourceType(Currency_Type::Food) / kFoodKinds;
    piles.carrot = piles.meat = piles.tomato = food;
    piles.stone = inventory.GetOnTheFloorResourceType(Currency_Type::Stone);
    piles.wood = inventory.GetOnTheFloorResourceType(Currency_Type::Wood);
    piles.copper = inventory.GetOnTheFloorResourceType(Currency_Type::Marble);
}

void Debugger_Panel::CheatCleanStumpAllResources() {
    eng::Log::Info("Debugger >> CheatCleanStumpAllResources");
    King* king = King::Of(world());
    if (!king) return;
    // Raised after the last early return and lowered after the loop, so no path out of this method
    // leaves it set.
    Debugger::isCheatFastKillingResource = true;
    const auto& nodes = king->allCutterResource;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Object_Resources* node = it->get();
        // Only cutter nodes that are already down are cleaned; standing ones are left alone, and
        // an empty entry is passed over.
        if (node && IsCutter(node->m_WorkerGroupType()) && !node->m_IsAlive()) node->Cleaning(kFullDamage, nullptr);
    }
    Debugger::isCheatFastKillingResource = false;
}

void Debugger_Panel::OnNextDailymanUnlockButtonTap() {
    Save* save = HeldSave();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Unlock_List* list = holder ? holder->m_UnlockList() : nullptr;
    if (save && list) {
        using U = Unlock_List::Unlock_Type;
        // The day count moves first, so the due checks below already see the new day.
        save->dayStackForDaily += 1;
        // Read once before the loop: the museum is considered only if the explorer was unlocked
        // when the button was tapped.
        const bool explorer = Unlock_List::IsUnlocked(save->unlockedFeatures, list, U::explorer);
        for (U type : {U::boar, U::miner, U::museum, U::throne})
            if (type != U::museum || explorer) Daily_Unlocks::ReadyWhenDue(*save, *list, type);
    }
    // Runs even when the save or the unlock list is absent.
    OnDebugButtonsTap();
}

void Debugger_Panel::OnUnlockAllWorld() {
    Save* save = HeldSave();
    if (!save) return;
    // The tokens and the panel flag need only the save, so they are set before the list is looked
    // up and hold even when it has no portal row.
    save->portalToken = kAllWorldsTokens;
    save->isPortalLowerPanelUnlock = true;
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Unlock_List* list = holder ? holder->m_UnlockList() : nullptr;
    const Unlock_List::Data* portal = list ? list->GetData(Unlock_List::Unlock_Type::portal) : nullptr;
    if (portal) Daily_Unlocks::ReadyToUnlock(*save, *list, portal->unlockFeature);
}

void Debugger_Panel::OnOpenPassiveIncomePanel() {
    // The stamp has to be moved back before the event is raised, so that its listeners find an
    // absence of an hour. Without a save the event is still raised, with no stamp changed.
    if (Save* save = HeldSave()) save->save_Time_Inventory.dtOnUnfocusGame = FormatStamp(NowUnixSeconds() - kAwayIncomeSeconds);
    Debugger::onOpenPassiveIncomePanel.Invoke();
}

}  // namespace game
