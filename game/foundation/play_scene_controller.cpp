/*
 * Drives a play scene from loading the save to leaving and coming back. OnStart loads the
 * progress, then either catches up a returning player or sets up the first world, runs the new-day
 * step and lets the recorded works catch up; their callback announces that the scene is ready.
 * Pause and focus changes meet in SetAway, which saves on leaving and credits the time away on
 * return. The unfocus stamp in the save is the start of that time, so whatever moves it must run
 * before CalculateTimePassed.
 */
#include "game/foundation/play_scene_controller.h"

#include <algorithm>
#include <optional>

#include "engine/core/time.h"
#include "engine/platform/json.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/inventory.h"
#include "game/foundation/new_day.h"
#include "game/foundation/relogin_reorder.h"
#include "game/foundation/save.h"
#include "game/foundation/stamina_list.h"
#include "game/foundation/time_stamp.h"

namespace game {

eng::Static<bool> Play_Scene_Controller::isCameraZoomWorldSwitching{false};
Play_Scene_Controller::OnTimePassed Play_Scene_Controller::onTimePassed;
Play_Scene_Controller::NoArg Play_Scene_Controller::onPlaySceneInitialize;
Play_Scene_Controller::NoArg Play_Scene_Controller::onInit;
Play_Scene_Controller::NoArg Play_Scene_Controller::onFocus;
Play_Scene_Controller::NoArg Play_Scene_Controller::onPlayAmbience;
Play_Scene_Controller::OnWorldSwitchLanding Play_Scene_Controller::onWorldSwitchLanding;
eng::StaticEvent<eng::World&> Play_Scene_Controller::onSaving;

namespace {

// After a crash or a kill there was no pause: the time away starts at the file's save time
// when that is later than the last unfocus stamp, so time spent playing is not paid twice.
void StartTimeAwayAtLastSave(Save_Time_Inventory& t) {
    std::optional<std::int64_t> saved = t.TryGetSaveDateTime();
    if (!saved) return;
    std::optional<std::int64_t> unfocused = ParseStamp(NormaliseStamp(t.dtOnUnfocusGame));
    // With an unfocus stamp of 10:00 and a file saved at 10:40, the time away starts at 10:40. An
    // unreadable unfocus stamp is replaced by the save time as well.
    if (!unfocused || *saved > *unfocused) t.dtOnUnfocusGame = FormatStamp(*saved);
}

// Moves the start of the time away later by the seconds the game went on running meanwhile.
void SkipLiveSeconds(Save_Time_Inventory& t, double liveSeconds) {
    const auto whole = static_cast<std::int64_t>(liveSeconds);
    // The cast drops the fraction, so 2.9 live seconds move the stamp by 2 and anything under one
    // second leaves it alone.
    if (whole <= 0) return;
    if (std::optional<std::int64_t> left = ParseStamp(NormaliseStamp(t.dtOnUnfocusGame)))
        t.dtOnUnfocusGame = FormatStamp(*left + whole);
}

// The passive income's seconds plus the time away, capped; summed wide, since a damaged stack or a
// save decades old can each hold nearly the largest int.
int AddAwaySeconds(int stack, int seconds) {
    // The sum is made in 64 bits before the cap: 2,000,000,000 twice would overflow an int, but
    // here it is simply cut to kPassiveIncomeCap.
    return static_cast<int>(std::min<std::int64_t>(Play_Scene_Controller::kPassiveIncomeCap,
                                                   std::int64_t{stack} + seconds));
}

int FreeStaminaRequest(Scriptable_Object_Holder* holder) {
    const Stamina_List* list = holder ? holder->m_StaminaList() : nullptr;
    return list ? list->freeStaminaRequestPerUser : 0;
}

}  // namespace

game::Save* Play_Scene_Controller::CurrentSave() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    return holder ? holder->m_Save() : nullptr;
}

bool Play_Scene_Controller::IsCheat() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Game_Settings* settings = holder ? holder->m_GameSettings() : nullptr;
    return settings && settings->isCheatProgressionTimer;
}

void Play_Scene_Controller::OnStart() {
    game::Save* save = CurrentSave();
    if (!save) return;
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    // The rest of the start-up hangs on this callback. Without a database the world count passed
    // is 0.
    save->LoadGameProgress([this] { OnGameProgressionLoaded(); },
                           db ? static_cast<int>(db->objsWorld.size()) : 0);
}

void Play_Scene_Controller::OnGameProgressionLoaded() {
    game::Save& save = *CurrentSave();
    eng::Prefs& prefs = eng::Prefs::Current();
    const int sessions = prefs.HasKey(kSessionCountKey) ? prefs.GetInt(kSessionCountKey) : 0;
    prefs.SetInt(kSessionCountKey, SaturateToInt(std::int64_t{sessions} + 1));

    const bool isCheat = IsCheat();
    const bool introWatched =
        std::find(save.cutSceneWatched.begin(), save.cutSceneWatched.end(), 0) != save.cutSceneWatched.end();
    // Both conditions are needed: SetUpFirstWorld already sets isInitialize, so an app closed
    // during the intro (cut scene 0) comes back here with the flag set and must go through the
    // set-up again.
    if (save.isInitialize && introWatched)
        CatchUpReturningPlayer(save, isCheat);
    else
        SetUpFirstWorld(save);

    // The warp request moves from the save into the static flag that OnTimePass reads, and is
    // cleared in the save so that one warp gives one landing.
    isCameraZoomWorldSwitching = save.isPortalWarp;
    save.isPortalWarp = false;
    if (Scriptable_Object_Holder* holder = m_ScriptableObjectHolder()) New_Day::Run(save, *holder);
    save.save_Time_Inventory.SetDateTimeOnEnterGame();
    save.CleanUpFloorDrop();

    Save_Data* world = save.GetWorldData(-1);
    // With no world there are no works to catch up, so the ready events are sent directly;
    // otherwise the scene would never be announced.
    if (!world) {
        OnTimePass();
        return;
    }
    world->save_Work_Lists.TimePass(
        static_cast<float>(save.save_Time_Inventory.totalSecondPassed), &save, [this] { OnTimePass(); },
        ReLogin_ReOrder::Of(this->world()), isCheat, false);
}

void Play_Scene_Controller::CatchUpReturningPlayer(game::Save& save, bool isCheat) {
    // Makes sure the current world exists, which the unchecked dereference further down relies on.
    if (!save.GetWorldData(save.currentWorld)) CreateWorld(save, save.currentWorld, m_ScriptableObjectHolder());
    Save_Time_Inventory& t = save.save_Time_Inventory;
    // Must come before the calculation, which would otherwise start from the older stamp.
    StartTimeAwayAtLastSave(t);
    t.CalculateTimePassed(isCheat);
    onTimePassed.Invoke({t.totalSecondPassed, t.totalHourPassed, t.totalDayPassed, t.totalSecondPassedStack, false});
    // Reset only after the event, so listeners still receive the full stack.
    if (t.totalSecondPassedStack > kStackResetAbove) t.totalSecondPassedStack = 0;
    const int s = t.totalSecondPassed;
    save.passiveIncomeSecondStack = AddAwaySeconds(save.passiveIncomeSecondStack, s);
    save.dungeon_Inventory.OnTimePass(static_cast<float>(s));
    save.iap_Inventory.OnTimePass(static_cast<float>(s));

    Save_Data& world = *save.GetWorldData(save.currentWorld);
    // A second copy of the workers is kept in the preferences under the key followed by the world
    // number, for example the key plus "2" for world 2.
    const std::string mirror = eng::Prefs::Current().GetString(std::string(game::Save::kWorkersKey) +
                                                               std::to_string(save.currentWorld));
    if (world.save_Workers.datas.empty() && !mirror.empty()) {
        // Parsed into a temporary, so text that fails to read leaves the world as it was. Only a
        // good read replaces the workers and empties the drops, work lists and builder upgrades
        // with them.
        Save_Workers restored;
        if (eng::json::ReadOverwrite(mirror, restored).ok) {
            world.save_Workers = restored;
            world.resources_Drop_Inventory = Resources_Drop_Inventory{};
            world.save_Work_Lists = Save_Work_Lists{};
            world.builder_Upgrade_Inventory.clear();
        }
    }
    world.wiseman_Inventory.DeleteTimeOut("wiseman_time_out");
    world.merchant_Inventory.DeleteTimeOut("merchant_time_out");
    world.merchant_Inventory.OnTimePass(static_cast<float>(s));
    world.wiseman_Inventory.OnTimePass(static_cast<float>(s));
    // The cheat swaps in a fixed span for buildings and healing only; the timers above still
    // advance by the calculated seconds.
    const float away = isCheat ? kCheatBuildingSeconds : static_cast<float>(s);
    world.building_Inventory.TimePass(away);
    world.save_Workers.Healing(away);
}

void Play_Scene_Controller::SetUpFirstWorld(game::Save& save) {
    // A set-up that runs again keeps the world 0 it already made.
    if (!save.GetWorldData(0)) save.InitializeWorldData(0, FreeStaminaRequest(m_ScriptableObjectHolder()));
    SetUpNewWorld(*save.GetWorldData(0), m_ScriptableObjectHolder());
    save.portal_Inventory.AddData(0);
    save.portal_Inventory.Unlock(0);
    save.save_Time_Inventory.SetDateTimeOnFirstTimeInstall();
    save.isInitialize = true;
}

Save_Data& Play_Scene_Controller::CreateWorld(game::Save& save, int world, Scriptable_Object_Holder* holder) {
    // The world's data has to be created first, since the next line dereferences the look-up
    // without a check.
    save.InitializeWorldData(world, FreeStaminaRequest(holder));
    Save_Data& data = *save.GetWorldData(world);
    SetUpNewWorld(data, holder);
    return data;
}

void Play_Scene_Controller::SetUpNewWorld(Save_Data& data, Scriptable_Object_Holder* holder) {
    Game_Settings* settings = holder ? holder->m_GameSettings() : nullptr;
    // Starting from an empty inventory keeps a repeated set-up from adding the initial food on top
    // of the earlier gift.
    data.inventory = Inventory{};
    if (settings) {
        const GameSettingData& g = settings->gameSettingData;
        data.inventory.StoreResourcesInStorage(g.initialFood, Currency_Type::Food);
        data.aggressiveBeastTimer = g.aggressiveBeastSpawnTimer;
        data.iapWorkerTimer = g.iapWorkersTimer;
    }
    // A set-up that runs again (the app closed during the intro) adds only the steps still
    // missing, so the build order never holds a row twice.
    if (const New_Building_Order* order = holder ? holder->m_NewBuildingOrder() : nullptr)
        while (data.build_Order_Inventory.datas.size() < order->datas.size())
            data.build_Order_Inventory.datas.emplace_back();
}

// Common end of the cold start, with or without a world. The two init events go out before any
// landing step, and the ambience starts at once without waiting for the landing to finish.
void Play_Scene_Controller::OnTimePass() {
    onPlaySceneInitialize.Invoke();
    onInit.Invoke();
    if (isCameraZoomWorldSwitching) {
        onWorldSwitchLanding.Invoke(Landing_Step::Arrive, *this);
        CallLater("DoneWorldSwitchingCameraZoom", kLandingFirstStep,
                  [this] { DoneWorldSwitchingCameraZoom(); });
    }
    onPlayAmbience.Invoke();
}

// Second of three landing steps: Arrive is sent at once, ZoomOut after kLandingFirstStep and Done
// after a further kLandingSecondStep.
void Play_Scene_Controller::DoneWorldSwitchingCameraZoom() {
    onWorldSwitchLanding.Invoke(Landing_Step::ZoomOut, *this);
    CallLater("DoneWorldSwitchingCameraZoom2", kLandingSecondStep,
              [this] { DoneWorldSwitchingCameraZoom2(); });
}

void Play_Scene_Controller::DoneWorldSwitchingCameraZoom2() {
    // Cleared before the last event, so its listeners already see the switch as over.
    isCameraZoomWorldSwitching = false;
    onWorldSwitchLanding.Invoke(Landing_Step::Done, *this);
}

void Play_Scene_Controller::Save() {
    game::Save* save = CurrentSave();
    if (!save || !save->GetWorldData(-1)) return;
    save->save_Time_Inventory.SetDateTimeOnUnfocusGame();
    // Sent before the file is written, so what listeners put into the save goes out with it.
    onSaving.Invoke(world());
    save->SaveGameProgress();
}

void Play_Scene_Controller::OnFocus() {
    game::Save* save = CurrentSave();
    Save_Data* world = save ? save->GetWorldData(-1) : nullptr;
    if (!world) return;
    const bool isCheat = IsCheat();
    Save_Time_Inventory& t = save->save_Time_Inventory;
    // Time the game kept running while away is not credited: left at second 100, back at 200 with
    // 30 live seconds, the stamp moves to 130 and 70 seconds count.
    SkipLiveSeconds(t, liveAwaySeconds_);
    t.CalculateTimePassed(isCheat);
    // The final true marks a return to focus, where the cold start passes false.
    onTimePassed.Invoke({t.totalSecondPassed, t.totalHourPassed, t.totalDayPassed, t.totalSecondPassedStack, true});
    if (t.totalSecondPassedStack > kStackResetAbove) t.totalSecondPassedStack = 0;
    const int s = t.totalSecondPassed;
    save->passiveIncomeSecondStack = AddAwaySeconds(save->passiveIncomeSecondStack, s);
    t.SetDateTimeOnEnterGame();
    save->dungeon_Inventory.OnTimePass(static_cast<float>(s));
    world->save_Work_Lists.TimePass(
        static_cast<float>(s), save, [this] { OnTimePassFocus(); }, nullptr, isCheat, true);
}

void Play_Scene_Controller::OnTimePassFocus() {
    // The away state ends only once the works have caught up; from here OnUpdate stops adding live
    // seconds.
    isReadyToFocus = false;
    onFocus.Invoke();
}

// Joins pause and focus into one away state, since a platform may report either or both. Losing
// focus and then pausing saves once, at the first; resuming without focus does nothing, and only
// when both flags are clear does the catch-up run.
void Play_Scene_Controller::SetAway(bool paused, bool unfocused) {
    const bool wasAway = isPaused_ || isUnfocused_;
    isPaused_ = paused;
    isUnfocused_ = unfocused;
    const bool away = isPaused_ || isUnfocused_;
    if (away && !wasAway) {
        Save();
        isReadyToFocus = true;
        // Each absence counts its live seconds from zero; SkipLiveSeconds takes them off on
        // return.
        liveAwaySeconds_ = 0;
    } else if (!away && wasAway && isReadyToFocus) {
        OnFocus();
    }
}

void Play_Scene_Controller::OnUpdate() {
    // Unscaled time is used because the span is compared with real clock stamps, which game speed
    // does not affect.
    if (isReadyToFocus) liveAwaySeconds_ += eng::Time::Get().unscaledDeltaTime;
}

void Play_Scene_Controller::OnAppPause(bool isPause) {
    if (Debugger::isReloadingScene || isPause == isPaused_) return;
    SetAway(isPause, isUnfocused_);
}

void Play_Scene_Controller::OnAppFocus(bool isFocus) {
    // Compares the negated argument with the stored flag, so a repeated report of the same focus
    // state is dropped.
    if (Debugger::isReloadingScene || !isFocus == isUnfocused_) return;
    SetAway(isPaused_, !isFocus);
}

// Closing the window saves like leaving. When the game already saved for leaving, the time away
// keeps its start and only the progress made since is written.
void Play_Scene_Controller::OnAppQuit() {
    if (Debugger::isReloadingScene) return;
    if (!isReadyToFocus) {
        Save();
        return;
    }
    // Writes the file directly instead of through Save(), which would stamp a new unfocus time;
    // onSaving is not sent on this path either.
    if (game::Save* save = CurrentSave(); save && save->GetWorldData(-1)) save->SaveGameProgress();
}

}  // namespace game
