// The explorer's requests at the special places: a tap on a portal switch, a dungeon, a landmark,
// a treasure hole or the museum's ruins opens the explorer sub-panel for the village's idle
// explorer; accepting pays the explorer's price and sends it there (the museum takes it itself,
// every other place through onExplore).
#include <string>

#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/tap_parent_object.h"
#include "game/presentation/touch_tap.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_view.h"
#include "game/requests/request_price.h"
#include "game/units/exploration_places.h"
#include "game/units/king.h"
#include "game/units/king_idle_positions.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_explorer.h"
#include "game/world/object_resources.h"

namespace game {
namespace {

using panel_view::SetActive;

// The worker type and request content that every place opened here reports in its bubble, accept
// and decline events.
constexpr const char* kExplorer = "Explorer";
constexpr const char* kExplore = "explore";
constexpr const char* kNotAvailableHint = "Explorer not available!";
constexpr const char* kNotAvailableToast = "Explorer is not available!";
constexpr float kHintRise = 1;  // along z, over the explorer
// The range passed to OnHintBuilder when the explorer is out on a job; an explorer that is not
// working gets 0.
constexpr float kHintRangeWorking = 2;

// Gives null both when the world has no King and when the King's holder reference is empty, so
// callers need a single test.
King_Explorer_Worker_Holder* Holder(eng::World& world) {
    King* king = King::Of(world);
    return king ? king->king_Explorer_Worker_Holder.get() : nullptr;
}

// The tapped entity is usually not the place itself: its Tap_Parent_Object names the place. Null
// when nothing was tapped or the entity carries no such marker, and the tap handlers then drop the
// tap.
eng::Entity* OwnerOf(eng::Entity* tapped) {
    const auto* marker = tapped ? tapped->GetComponent<Tap_Parent_Object>() : nullptr;
    return marker ? marker->m_ObjParent() : nullptr;
}

// 1 -> "1st", 2 -> "2nd", 3 -> "3rd", then "4th", "5th" ...
std::string Ordinal(int n) {
    switch (n) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(n) + "th";
    }
}

}  // namespace

// The handlers capture this panel, so the subscriptions must not outlive it.
void Request_Panel::SetUpExplorer() {
    Listen(Touch_Tap::onPortalTap, [this](eng::Entity* e) { Touch_Tap_onPortalTap(e); });
    Listen(Touch_Tap::onDungeonTap, [this](eng::Entity* e) { Touch_Tap_onDungeonTap(e); });
    Listen(Touch_Tap::onLandmarkTap, [this](eng::Entity* e) { Touch_Tap_onLandmarkTap(e); });
    Listen(Touch_Tap::onTreasureHoleTap, [this](eng::Entity* e) { Touch_Tap_onTreasureHoleTap(e); });
    Listen(Touch_Tap::onMuseumTakedownBubbleTap, [this](eng::Entity* e) { Touch_Tap_onMuseumTakedownBubbleTap(e); });
}

// --- taps ---

void Request_Panel::Touch_Tap_onPortalTap(eng::Entity* tapped) {
    eng::Entity* owner = TakeTapOwner(tapped);
    if (!owner) return;
    // The portal stays a local, since the later steps need only the isPortal flag and the owner
    // kept in tapParentObject.
    Portal_Base* portal = owner->GetComponent<Portal_Base>();
    if (portal && portal->IsTapable()) OnSpecialLocationTap(kPlacePortal);
}

void Request_Panel::Touch_Tap_onDungeonTap(eng::Entity* tapped) {
    eng::Entity* owner = TakeTapOwner(tapped);
    if (!owner) return;
    // Kept in the member, unlike the portal: the title, the price and the sentence all read its
    // m_DeadCount() later. It is set before OnSpecialLocationTap, which parses the request at once
    // and does not clear it.
    dungeon = owner->GetComponent<Dungeon_Base>();
    if (dungeon && dungeon->IsTapable()) OnSpecialLocationTap(kPlaceDungeon);
}

void Request_Panel::Touch_Tap_onLandmarkTap(eng::Entity* tapped) {
    eng::Entity* owner = TakeTapOwner(tapped);
    if (!owner) return;
    // A landmark has no component to ask whether it can be tapped, so an owner is enough to open
    // the panel.
    OnSpecialLocationTap(kPlaceLandmark);
}

void Request_Panel::Touch_Tap_onTreasureHoleTap(eng::Entity* tapped) {
    eng::Entity* owner = TakeTapOwner(tapped);
    if (!owner) return;
    OnSpecialLocationTap(kPlaceTreasureHole);
    RaiseExplorerBubbleTap();
}

void Request_Panel::Touch_Tap_onMuseumTakedownBubbleTap(eng::Entity*) {
    // This tap skips TakeTapOwner, so it has to drop the dungeon of an earlier tap itself.
    // tapParentObject may still hold the earlier place; that does no harm, because the museum's
    // branch of OnSetTargetResourceExplore returns before reading it.
    dungeon = nullptr;
    if (Save* save = m_Save()) save->museumTutorial = 1;
    Tutorial_State::onTapHintHide.Invoke();
    OnSpecialLocationTap(kPlaceMuseum);
    RaiseExplorerBubbleTap();
}

eng::Entity* Request_Panel::TakeTapOwner(eng::Entity* tapped) {
    // Cleared before the owner is looked up, so that a dungeon from an earlier tap cannot raise
    // the price or change the title of another place. tapParentObject changes only when an owner
    // is found.
    dungeon = nullptr;
    eng::Entity* owner = OwnerOf(tapped);
    if (owner) tapParentObject = owner;
    return owner;
}

void Request_Panel::RaiseExplorerBubbleTap() {
    Save* save = m_Save();
    // The count comes from save_Workers, while HireExplorer records explorers in explorerWorkers,
    // so hired explorers are not part of the number sent. Without a save or a world the event
    // still goes out, with zeros.
    Save_Data* world = WorldData();
    onRequestBubbleTap.Invoke(kExplorer, kExplore, save ? save->requestOrder : 0,
                              world ? world->save_Workers.GetWorkerCount() : 0);
}

// --- opening ---

void Request_Panel::OnSpecialLocationTap(int type) {
    // Everything left from the previous request is reset before ParseExplorerData fills it again.
    // The tap handler must already have set dungeon and, for every place but the museum,
    // tapParentObject.
    King_Explorer_Worker_Holder* holder = Holder(world());
    Worker* explorer = holder ? holder->GetIdleExplorer() : nullptr;
    request = Request{};
    quote = Request_Quote{};
    request.step = King_Explorer_Worker_Holder::ExplorerStep(0);
    // The panel opens even with no idle explorer: workers stays empty, the hint says why, and
    // ExplorerCost then gives no price line.
    if (!explorer) request.hint = kNotAvailableHint;
    worker_Group_Hover = nullptr;
    worker_Group_Ads = nullptr;
    // At most one of these is set again, by OnSetTargetResourceExplore. A flag left over from
    // another place would pick the wrong sentence or price.
    isMuseum = isDungeon = isPortal = false;
    isFromAutoOrder = false;
    explorerKind = type;
    workers.clear();
    if (explorer) workers.emplace_back(explorer);
    // The accept and decline events name this request, whichever place was tapped.
    lastRequest_workerType = kExplorer;
    lastRequest_requestContents = kExplore;
    // Parsed before the panel is shown, so it opens with this request's texts, icon and cost.
    ParseExplorerData(type);
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, 0);
    ShowPanel(1);
    ShowExplorerPanel();
}

// --- parsing ---

void Request_Panel::ParseExplorerData(int type) {
    // The plain title is written every time, because a dungeon's numbered title would otherwise
    // remain for the next place.
    if (txtExplore) txtExplore->text = "EXPLORE";
    // Comes first: the finish time is worked out from the quote filled here, and ExplorerCost
    // reads the same resources and the place flags.
    OnSetTargetResourceExplore(type);
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    // The place types count from 1 and the lookup from 0, hence type - 1. With no database or no
    // entry the reward images get an empty Sprite instead of the last place's icon.
    const Base_Scriptable_Object* reward =
        db ? db->GetTargetResourcesDataByWorkerGroupType(Worker_Group_Type::Explorer, false, type - 1) : nullptr;
    SetImages(imgRewardFromResource, reward ? reward->GetIcon(IconWeight::icon_20px, 0) : Sprite());
    // The museum has no target resource to time, so its finish text and both amounts are fixed
    // instead of quoted.
    if (type == kPlaceMuseum) {
        for (const eng::Ref<eng::Text>& t : txtFinishIn)
            if (t) t->text = "Tomorrow";
        SetTextAmount(1, 1);
    } else {
        OnSetFinishIn();
    }
    if (type == kPlaceDungeon && dungeon && txtExplore)
        txtExplore->text = Ordinal(dungeon->m_DeadCount() + 1) + " EXPLORE";
    OnSetExplorerClassIcon(type);
    OnSetCost(false);
    CheckCost();
    SetTextRequestReward(true);
}

void Request_Panel::OnSetTargetResourceExplore(int type) {
    // The lists are refilled from nothing, so parsing again does not add the same place twice.
    quote.beasts.clear();
    quote.holdingResources.clear();
    if (type == kPlaceMuseum) {
        isMuseum = true;
        return;
    }
    // One look is enough: a place is its own target, and a landmark has none.
    eng::Entity* owner = tapParentObject.get();
    if (!owner) return;
    // May be null. The place's flag is still set then, but holdingResources stays empty and an
    // already hired explorer is not charged.
    auto* node = owner->GetComponent<Object_Resources>();
    switch (type) {
        case kPlacePortal: isPortal = true; break;
        case kPlaceDungeon: isDungeon = true; break;
        case kPlaceTreasureHole: request.isTreasureHole = true; break;
        // A landmark ends here with no flag and no resource, which is what makes its job free and
        // its sentence empty.
        default: return;
    }
    if (node) quote.holdingResources.emplace_back(node);
}

void Request_Panel::OnSetExplorerClassIcon(int type) {
    // All icons go off first, so at most one is lit, whatever was shown for the last place.
    for (const eng::Ref<eng::Entity>& e : objsExplorerRequest) SetActive(e, false);
    // Portal, dungeon, landmark, treasure hole; the museum shares the landmark's icon.
    const int index = type == kPlaceMuseum ? 2 : type - 1;
    // A type without an icon in the list leaves them all hidden; the test for a negative index
    // must come before the cast to an unsigned size.
    if (index >= 0 && static_cast<std::size_t>(index) < objsExplorerRequest.size())
        SetActive(objsExplorerRequest[static_cast<std::size_t>(index)], true);
}

// The explorer's line: its hire price while it is a visitor, else the job's price, a dungeon's
// times the explorations it had plus one. A job with nothing to work on (a landmark) is not
// charged: the explorer would only stand there.
std::optional<Price_Line> Request_Panel::ExplorerCost() {
    const Worker* first = workers.empty() ? nullptr : workers.front().get();
    const Worker_Explorer* role = first ? const_cast<Worker*>(first)->m_WorkerExplorer() : nullptr;
    const GameSettingData* s = Settings();
    // No price line, as opposed to a price of zero, when there is no explorer, its role is not in
    // use or the settings are absent.
    if (!role || !role->isUse || !s) return std::nullopt;
    // Tested before the target, so a visiting explorer costs its hire price at any place, even at
    // a landmark.
    if (!role->isBought) return CostLine(s->explorerCurrencyCost, s->explorerPrice);
    if (quote.holdingResources.empty() && !isMuseum) return std::nullopt;
    int times = 1;
    // A dungeon explored twice before costs three times the base: with a price of 50, 50 * (2 + 1)
    // = 150. Other places keep a factor of 1.
    if (isDungeon && dungeon) times = dungeon->m_DeadCount() + 1;
    return CostLine(s->explorerRequestCurrencyCost, s->explorerRequestPrice * times);
}

// Reads the flags set while parsing. A landmark sets none of them and gets an empty sentence.
std::string Request_Panel::ExplorerSentence() const {
    if (request.isTreasureHole) return "Explore the <color=#FDA11C>Hole</color> to find <color=#646349>Treasure!</color>";
    if (isMuseum) return "Uncover these <color=#646349>mysterious ruins!";
    if (isPortal)
        return "This must be one of the three <color=#FDA11C>switches</color> for the <color=#646349>portal</color>!";
    if (!isDungeon || !dungeon) return {};
    // The first visit has its own wording; after that the number is the coming exploration, so a
    // count of 1 reads "2nd Treasure!".
    const int n = dungeon->m_DeadCount();
    if (n == 0) return "Explore the <color=#FDA11C>Dungeon</color> to find <color=#646349>Treasure!</color>";
    return "Explore the <color=#FDA11C>Dungeon</color> again\u2026. to find <color=#646349>" + Ordinal(n + 1) +
           " Treasure!</color>";
}

// --- deciding ---

void Request_Panel::OnExplorerYesBtnTap() {
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayRequestAccept();
    // The first treasure ends the explorer's hints.
    if (request.isTreasureHole) Tutorial_State::OnGettingFirstTreasure();
    // workers is empty when no explorer was idle, so each use below has to allow for a null
    // explorer.
    Worker* explorer = workers.empty() ? nullptr : workers.front().get();
    King* king = King::Of(world());
    Worker_Command* command = explorer ? explorer->m_ObjectCommand() : nullptr;
    // The spot near the King is given back before the order starts, while m_TargetToMove() still
    // names it; the order may send the explorer to another target.
    if (command && king && king->king_Wandering_Worker_Positions && command->m_TargetToMove())
        king->king_Wandering_Worker_Positions->ReturnActionPosition(command->m_TargetToMove());
    CountAccept();
    Execute(Order_Start{});
}

// Outside the museum the work is left to the listeners of onExplore, who get the explorer,
// possibly null, and the targets, an empty list for a landmark.
void Request_Panel::OrderExplorer() {
    Worker* explorer = workers.empty() ? nullptr : workers.front().get();
    if (!isMuseum) {
        onExplore.Invoke(explorer, quote.holdingResources);
        return;
    }
    Museum_Base* museum = Museum_Base::Of(world());
    // The takedown needs both the explorer and the museum, so without either the camera does not
    // move.
    if (!explorer || !museum) return;
    if (Camera_Follow_Target* camera = Camera_Follow_Target::Of(world()))
        camera->LerpToAndFollowTarget(&explorer->entity(), true, true);
    museum->ExplorerTakedownNow(*explorer);
}

void Request_Panel::OnExplorerNoBtnTap() {
    DeclineSteps(false);
}

// Declines the request first, then shows the toast and points at an explorer. The toast and the
// hint each depend on their own objects, so one can appear without the other.
void Request_Panel::OnExplorerNotAvailable() {
    OnExplorerNoBtnTap();
    if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world())) toast->ShowToastMessage(kNotAvailableToast);
    King_Explorer_Worker_Holder* holder = Holder(world());
    // Any explorer will do here, busy or not, since the hint only shows where it is. With no
    // explorer in the world the toast is all the player gets.
    Worker* explorer = holder ? holder->GetFirstExplorer() : nullptr;
    if (!explorer) return;
    const Worker_Explorer* role = explorer->m_WorkerExplorer();
    const float range = role && role->isWorking ? kHintRangeWorking : 0;
    OnHintBuilder(explorer->transform().position() + eng::Vec3{0, 0, kHintRise}, range);
}

}  // namespace game
