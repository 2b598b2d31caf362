#pragma once
// The modal panel in which the player decides on one request: a worker group's dealt request,
// a newcomer's offer or an explorer's job. It holds one request at a time (the current request,
// kept until the next opening overwrites it) with its quote (request_quote.h: targets, cost,
// reward and time, worked out without the widgets), shows the quote in one of five sub-panels,
// and on a decision pays, counts the request and raises the order event of the accepted quote,
// which the King hears. An automatic tap is decided as automatic ordering decides, unseen.
//   request_panel.cpp           creation, bindings, subscriptions, opening, kinds, show and hide
//   request_panel_orders.cpp    accept, decline, pay-and-order, the order step, rewarded request
//   request_panel_costs.cpp     the cost line of newcomers and explorers, the cost and Yes forms
//   request_panel_rewards.cpp   target and reward icons, amounts and the request sentence
//   request_panel_finish_in.cpp the finish time
//   request_panel_explorer.cpp  the explorer's requests at special places
//   request_panel_newcomer.cpp  hiring newcomers
//   request_panel_newcomer_view.cpp the newcomer sub-panel's cards and the choice's look
//   request_panel_stamina.cpp   the stamina row
//   request_panel_not_enough.cpp blocking hints, not-enough taps, the switch to rest
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/base_scriptable_object.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/shared_types.h"
#include "game/foundation/stamina_list.h"
#include "game/presentation/base_panel.h"
#include "game/requests/request_action.h"
#include "game/requests/request_price.h"
#include "game/units/groups/worker_group.h"
#include "game/units/request_orders.h"

namespace game {

class Animator_Controller;
struct Worker_Data;
class Worker;
class Worker_Group;
class Worker_Group_Hover;
class Worker_Group_Ads;
class Deck_Step_Runner;
class Dungeon_Base;
class Object_Resources;
struct Save;
struct Save_Data;
struct GameSettingData;

class Request_Panel : public Base_Panel, public Request_Orders, public eng::WorldInstance<Request_Panel> {
  public:
    using Deck_Step = Deck_Data::Data::Step;
    using Cost = Deck_Data::Data::Step::Cost;
    using Texts = std::vector<eng::Ref<eng::Text>>;
    using Images = std::vector<eng::Ref<eng::Image>>;
    using Entities = std::vector<eng::Ref<eng::Entity>>;

    // --- events (the order events come from Request_Orders) ---
    using OnRequestBubblePopUp = OnRequestPanelDecide;
    using OnRewardedRequestAnalytic = OnRequestPanelDecide;
    // workerType1, workerType2, chooseWorkerType, currentWorkerAmount
    using OnChooseWorker = eng::StaticEvent<const std::string&, const std::string&, const std::string&, int>;
    using OnNotEnoughCost = eng::StaticEvent<const std::string&>;
    using OnHintArea = eng::StaticEvent<eng::Vec3, float, float>;  // center, range, lerpTimer
    using OnPanelActive = eng::StaticEvent<bool>;
    using OnThrowResources = eng::StaticEvent<eng::Entity&, Currency_Type>;
    using OnRequestBlocked = eng::StaticEvent<const Request&>;

    static NoArg onExplorerHired;
    static OnRequestPanelDecide onRequestPanelDecline;
    static OnRequestBubblePopUp onRequestBubbleTap;
    static OnRewardedRequestAnalytic onRewardedRequestView, onRewardedRequestNo, onRewardedRequestYes;
    static OnChooseWorker onChooseWorker;
    static OnNotEnoughCost onNotEnoughCost;
    static OnHintArea onHintArea;
    static OnPanelActive onPanelActive;        // true at every show, false when the hide completed
    static OnThrowResources onThrowResources;  // offered to the resource flies; not raised here
    // A group's request let go unopened for its blocking hint (set by the deck or by the quote).
    static OnRequestBlocked onRequestBlocked;
    // The visitors' newcomer bubble was tapped (isAutoOrder, its step, its visitors); the visitors
    // sit above the requests, so the panel owns the event their bubble raises.
    using OnNewWorkerTap = eng::StaticEvent<bool, const Deck_Step&, const std::vector<eng::Ref<Worker>>&>;
    static OnNewWorkerTap onNewWorkerTapEvent;

    using eng::WorldInstance<Request_Panel>::Of;  // Instance: the first one created

    static constexpr const char* kForceNotEnough = "[FORCE_NOT_ENOUGH]";
    static constexpr const char* kNeedMoreHouse = Request_Quote::kNeedMoreHouse;
    static constexpr float kHideSeconds = 0.5f;      // every hide, whatever the caller asks
    static constexpr float kStaminaWaitSeconds = 0.5f;
    static constexpr float kMinStaminaFill = 0.15f;
    static constexpr int kKeyDeclined = 1;
    static constexpr int kKeyAccepted = 2;

    // --- the current request ---
    // As dealt, or as the panel built it for a newcomer or an explorer; the quote may turn a
    // clearing into a build and a heal's hint is the panel's own. Its group is null for newcomer
    // and explorer requests.
    Request request;
    eng::Ref<Worker_Group_Hover> worker_Group_Hover;
    bool isMuseum = false, isDungeon = false, isPortal = false;
    bool isFromAutoOrder = false;
    std::vector<eng::Ref<Worker>> workers;  // a newcomer's visitors, or the explorer

    // --- its quote: targets, reward, time and cost, from the request and the village ---
    Request_Quote quote;
    int lastWorkerCount = -1;  // newcomer price memory
    float lastFluctuation = 0;
    std::string rewardAmount;  // as the amounts show it, quoted by the sentence

    // --- decision state ---
    std::string lastRequest_workerType, lastRequest_requestContents;  // of the last bubble tap
    bool isHangForStaminaChange = false;
    Stamina_List::Data staminaData;
    int selectNewWorkerIndex = -1;  // the chosen candidate; -1 while none is chosen
    std::vector<eng::Ref<Worker>> allWanderingWorker;
    eng::Ref<Dungeon_Base> dungeon;
    eng::Ref<eng::Entity> tapParentObject;
    eng::Ref<Deck_Step_Runner> deck_Step_Runner;
    eng::Random* random = &eng::Random::Global();  // the newcomer price's fluctuation

    // --- the five sub-panels, each with No, three Yes forms and their state objects ---
    // The cost check switches the state objects: one of enough and not enough, and free.
    struct Sub_Panel {
        eng::Ref<eng::Entity> root;
        eng::Ref<eng::Button> btnNo, btnYes, btnYesNotEnough, btnYesFree;
        eng::Ref<eng::Entity> objYesEnough, objYesNotEnough, objYesFree;
    };
    Sub_Panel action, newWorker, birth, explorer, healing;
    eng::Ref<eng::Entity> objExplorerYesNotEnoughFree;  // the explorer's not-enough form, over its free one
    // All five, in the order the panel closes them.
    std::array<Sub_Panel*, 5> SubPanels() { return {&healing, &explorer, &birth, &action, &newWorker}; }

    // --- the newcomer sub-panel (request_panel_newcomer_view.cpp) ---
    // A class card per candidate: the left one (centred when it is the only one) and, in the
    // two-candidate layout, the right one. A card is a button with the class's picture on its
    // shadow, its icon, its name and a select bubble; the chosen card is full size with its glow,
    // the other smaller and greyed. The medallion over the cards shows the chosen class's icon, or
    // a question mark while none is chosen.
    eng::Ref<eng::Entity> objNewWorker1Worker, objNewWorker2Worker;  // the one- and two-candidate layouts
    eng::Ref<eng::Button> btnLeftWorker, btnRightWorker;
    // 0 and 1: the cards' pictures; 2 and 3: their small copies beside the two-candidate layout's
    // line; 4: the copy beside the one-candidate layout's line.
    Images imgNewWorkerClass;
    Images imgNewWorkerClassIcon;  // on the left and right cards
    Texts txtNewWorkerClass;       // the left and right cards' class names
    eng::Ref<eng::Image> middleClassIcon;
    eng::Ref<eng::Entity> middleNonSelect;
    Images leftSideImages, rightSideImages;     // shown on the chosen side only
    eng::Ref<eng::Entity> leftSide, rightSide;  // the cards' roots, scaled by the choice
    float normalSize = 1, smallerSize = 0.86f;
    eng::Ref<eng::Entity> leftSideShadow, rightSideShadow;
    eng::Ref<Animator_Controller> leftSideSelectBubbleAnim, rightSideSelectBubbleAnim;
    std::vector<eng::Ref<eng::UIRect>> allLeftSideRTs;
    float twoNewWorkerLeftClassXPos = -215;
    float twoNewWorkerClassYPos = 0;   // the cards' y
    float oneNewWorkerClassYDrop = 0;  // how much lower a lone card stands
    eng::Ref<eng::UIRect> newWorkerNoButton;
    float newWorkerNoButtonXPos = -210;
    eng::Ref<eng::Entity> newWorkerYesButton;  // the accept button in all its forms
    eng::Color colorNewWorkerNotSelected{0.62f, 0.62f, 0.66f, 1};
    eng::Ref<eng::Text> txtNewWorkerDescription, txt1NewWorkerDescription;
    eng::Ref<eng::Entity> objPleaseSelect, objPleaseSelectTutorial;

    // --- the action sub-panel's other controls ---
    eng::Ref<eng::Button> btnActionRewardedRequest;
    Images imgRewardedRequestFillAmount;
    eng::Ref<eng::Button> btnSwitchToHealButton, btnOutOfStamina;
    eng::Ref<eng::Entity> objSwitchToHealButton, objOutOfStamina;
    eng::Ref<eng::Entity> objStaminaHint, objStaminaLocked;
    Texts txtStaminaHint, txtWorkerCountInStaminaHeader;
    eng::Ref<eng::Image> imgKingActionPanelHeaderGrass;
    Entities objsClassIllustration;  // Builder, Farmer, Harvester, Hunter, Miner, Woodcutter
    Images imgActionClass;
    eng::Ref<eng::Entity> tube2Step, tube3Step;

    // --- the stamina row (request_panel_stamina.cpp) ---
    eng::Ref<eng::Entity> objSwitchToRestTutorial;
    std::vector<Sprite> imgsHeaderGrass;  // [0] for most tiers, [1] for a tier that offers rest
    // One header picture per stamina tier, by class.
    Images imgsHeaderWoodcutterTire, imgsHeaderMinerTire, imgsHeaderHarvesterTire, imgsHeaderBuilderTire,
        imgsHeaderFarmerTire, imgsHeaderHunterTire;

    // --- the heal and rest sub-panel ---
    eng::Ref<eng::Entity> objHealingGroup, objRestingGroup;
    Texts txtRestingWorkerCount;
    Images imgCurrentStaminaFillAmount;
    eng::Ref<eng::Entity> objRestingHeaderMiner, objRestingHeaderWoodcutter, objRestingHeaderHarvester,
        objRestingHeaderBuilder, objRestingHeaderFarmer, objRestingHeaderHunter;

    // --- what the request shows: target, reward, cost, amounts, sentence, finish time ---
    Images imgTarget, imgRewardFromResource, imgCosts;
    Texts txtCosts, txtTargetAmount, txtRewardAmount, txtsRequestReward;
    // The rows holding txtCosts and imgCosts: shown only with a charged amount.
    std::vector<eng::Ref<eng::Entity>> objsCostRow;
    Texts txtFinishIn;  // written by the finish-time estimate

    // --- tutorial hints ---
    eng::Ref<eng::Entity> objTutorialNewWorkerHint, objTutorialNewWorkerHint2, objTutorialActionHint,
        objTutorialExplorerHint;

    Request_Panel() = default;
    // The view's objects come with the construction (assignView fills the fields), so the
    // creation step binds the buttons and hides the panel.
    Request_Panel(Base_Panel::Objects objects, const std::function<void(Request_Panel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    // --- Base_Panel ---
    void TearDown() override;
    void SetUp() override;
    void ShowPanel(int sfxType = 0) override;
    void HidePanel(Panel_Hide how = {}) override;
    void OnHidePanelCompleteAnimation() override;
    // While the panel shows a group's rewarded request, its fill follows the time left.
    void OnUpdate() override;

    // --- opening a worker group's request and its kinds (request_panel.cpp) ---
    void Worker_Group_Hover_onTapToOrder(bool isAutoTap, Worker_Group* worker_Group,
                                         Worker_Group_Hover* worker_Group_Hover, const Request& request);
    // The current request's group: the bubble hands the panel only worker groups.
    Worker_Group* Group() const;
    void ParseData();
    void ParseHealingData();
    void ParseBirthData();
    void OnCopyWorkersFromGroup();
    void OnSetWorkerGroupIcon();
    void CloseAllPanel();
    void ShowActionPanel();
    void ShowBirthPanel();
    void ShowHealingPanel();
    void ShowNewWorkerPanel();
    void ShowExplorerPanel();
    void ToggleTutorialActionHint(bool isOn);

    // --- heard events (request_panel.cpp) ---
    void Worker_Group_Hover_onRequestBubbleTap(const std::string& workerType,
                                               const std::string& requestContents);
    void Worker_Group_Ads_onTimeOut(Worker_Group* group);
    void Tutorial_onShowNewWorkerTutorialInPanel();
    void Tutorial_onShowActionTutorialInPanel();
    void Tutorial_onTutorialDone();
    void Deck_Step_Runner_onInitialize(Deck_Step_Runner* runner);

    // --- hiring newcomers (request_panel_newcomer.cpp) ---
    // The class an offer of these visitors names first: the one its panel would offer first.
    Worker_Group_Type OfferedClass(const Deck_Step& offered, const std::vector<eng::Ref<Worker>>& visitors);
    void Wandering_Worker_Bubble_onNewWorkerTapEvent(bool isAutoOrder, const Deck_Step& step,
                                                     const std::vector<eng::Ref<Worker>>& workers);
    void ParseNewWorkerData();
    void OnSelectWorker1BtnTap();
    void OnSelectWorker2BtnTap();
    void OnDeselectWorkerBtnTap();
    void OnNewWorkerYesBtnTap();
    void OnNewWorkerNoBtnTap();

    // --- showing the quote: costs and rewards (request_panel_costs/rewards/finish_in.cpp) ---
    // The site after a clearing, else the first target, else the group's build target.
    Object_Resources* GetBuilderTarget();
    void OnSetTargetIcon();
    void OnSetReward();
    void SetTarget(const Sprite& sprite);
    void SetRewardFromResource(const Sprite& sprite);
    // Prices the current request into the quote (a group's by its class, a newcomer's or an
    // explorer's by theirs) and shows it.
    void OnSetCost(bool isForceFree);
    // Whether storage covers the quote, shown as the Yes forms.
    void CheckCost();
    void PayCost();
    void SetTextAmount(int targetAmount, int rewardAmount);
    void SetTextRequestReward(bool isExplorer);
    // Times the current request (an explorer's job with the explorer it would send) and shows it.
    void OnSetFinishIn();
    void SetFinishIn(float seconds, float minutes);  // seconds unused

    // --- decisions and the order events (request_panel_orders.cpp) ---
    void OnActionYesBtnTap();
    void OnActionNoBtnTap();
    void OnHealingYesBtnTap();
    void OnHealingNoBtnTap();
    void OnBirthYesBtnTap();
    void OnBirthNoBtnTap();
    // The request's action executed on the panel's request and quote: paid and ordered, the order
    // starting at start; a request without a group orders the explorer.
    void Execute(Order_Start start);
    void SetActiveAllRewardedRequest(bool isActive);
    // The rewarded button asks for a video; a watched one accepts the request, its cost dropped.
    // A video closed early or not shown leaves the panel as it was.
    void OnActionYesBtnTapRewarded();
    void OnActionYesBtnTapRewardedSuccess(bool isSuccess);

    // --- the explorer's requests at special places (request_panel_explorer.cpp) ---
    // Kinds of place, by the number the panel uses for them.
    static constexpr int kPlacePortal = 1, kPlaceDungeon = 2, kPlaceLandmark = 3, kPlaceTreasureHole = 4,
                         kPlaceMuseum = 5;
    eng::Ref<eng::Text> txtExplore;  // the sub-panel's action word
    Entities objsExplorerRequest;    // the kinds' icons: portal, dungeon, landmark, treasure hole
    int explorerKind = 0;            // the kind of the current explorer request
    void Touch_Tap_onPortalTap(eng::Entity* tapped);
    void Touch_Tap_onDungeonTap(eng::Entity* tapped);
    void Touch_Tap_onLandmarkTap(eng::Entity* tapped);
    void Touch_Tap_onTreasureHoleTap(eng::Entity* tapped);
    void Touch_Tap_onMuseumTakedownBubbleTap(eng::Entity* tapped);
    void OnSpecialLocationTap(int type);
    void ParseExplorerData(int type);
    void OnSetTargetResourceExplore(int type);
    void OnSetExplorerClassIcon(int type);
    void OnExplorerYesBtnTap();
    void OnExplorerNoBtnTap();
    // The not-enough path of an explorer request: declined, and the toast says why.
    void OnExplorerNotAvailable();
    // The explorer's price line; none without an explorer or for a job with nothing to work on.
    std::optional<Price_Line> ExplorerCost();
    std::string ExplorerSentence() const;

    // --- the stamina row (request_panel_stamina.cpp) ---
    // The group's boxes, tier hint, headers and dots; isFromSimulateStaminaDecease: the row as
    // it will be after an accepted request (display only).
    void ParseStamina(bool isFromSimulateStaminaDecease);

    // --- blocking hints, not-enough taps and the switch to rest (request_panel_not_enough.cpp) ---
    static constexpr const char* kNeedMoreFarm = "Need more farm!";
    static constexpr const char* kTooTired = "Too tired!";
    static constexpr float kInPanelHintSeconds = 2;
    static constexpr float kSwitchToRestSeconds = 0.4f;  // engine time, after the hide began
    static constexpr float kHintLerpSeconds = 1;
    static constexpr float kFocusRange = 2;  // a focus without a clean detector
    static constexpr float kBuilderHintRange = 2;
    static constexpr float kBuilderHintLift = 1;  // along z, over the builder
    static constexpr int kFarmTierNoFarm = 99;
    // Points the player at a place: the camera stops following, and while the camera follows
    // workers on request or a tutorial runs, a ring of that range and the camera glide there.
    void OnHintBuilder(eng::Vec3 center, float range);
    // Points at the first worker of the King's first Builder group that has one: a wide ring
    // while he builds or stands free, a tight one while he is on his way somewhere.
    void HintFirstBuilder();
    // Why a request cannot be done: in an open panel the hint line; otherwise a toast and a ring
    // at what needs attention, and the group is let go to ask again.
    void OnNotEnoughBtnTap();
    void OnOutOfStaminaButtonTap();
    void OnSwitchToHealBtnTap();
    void OnSwitchToHealBtnTapInstant();
    void OnSwitchToHealBtnTapWaited();

    // Automatic ordering is on and the request came from an automatic tap: decided unseen.
    bool IsAutomatic();

  protected:
    // Every image of the list shows the atlas sprite (none for an empty or unknown key).
    void SetImages(const Images& images, const Sprite& sprite);
    Save* m_Save();
    const GameSettingData* Settings();

  private:
    eng::Ref<Worker_Group_Ads> worker_Group_Ads;  // the current group's, kept at the opening

    // An automatic tap or a step that skips the panel is decided as automatic ordering decides.
    void DecideUnseen();
    // The quote on the panel: the finish time and amounts, the cost row and free forms, the Yes
    // forms (and the bubble's cost).
    void ShowFinishIn();
    void ShowCost();
    void ShowCover();
    void ShowOnly(const eng::Ref<eng::Entity>& root);
    void BindDecision(Sub_Panel& sub, void (Request_Panel::*no)(), void (Request_Panel::*yes)());
    // A decline; isPlayer: from the No button, which waits for the first tutorial.
    void DeclineAction(bool isPlayer);
    // The group asks again: from its temporary place when it has one, else from where it is.
    void ReleaseGroup();
    // The steps every decline shares: its sound, the decline event, the hide.
    void DeclineSteps(bool isNewcomerSound);
    // The accept event with the count before it rises, the count, the hide.
    void CountAccept();
    // The end of the stamina wait: the accept is counted, the panel hides and the camera follows
    // the group.
    void FinishStaminaWait();
    // The camera follows the accepted group's first worker.
    void FollowAcceptedGroup();
    // A heal, rest or birth accepted: the houses take the group.
    void AcceptInHouses(bool isNewcomerSound);
    // The panel hides and its animator keeps the decision (kKeyDeclined or kKeyAccepted).
    void HideWithKey(int key);
    void RaiseDecision(OnRequestPanelDecide& event);
    void RaiseRewarded(OnRewardedRequestAnalytic& event);
    // The candidates the King offers for this request (request_panel_newcomer.cpp).
    std::vector<eng::Ref<Worker>> NewcomerCandidates(const Deck_Step& offered,
                                                     const std::vector<eng::Ref<Worker>>& visitors);
    void DeclineOfferOnce();
    void HireExplorer(Worker& explorer);
    void ReadyMuseumAfterHire();
    void OnSelectWorker(int index);
    // The newcomer sub-panel's look (request_panel_newcomer_view.cpp).
    void OnCopyWorkersFromStep();
    void OnCopyWorkerCountFromStep();
    void ShowChosenSide(int index);
    void ShowNothingChosen();
    void SetSelectBubble(const eng::Ref<Animator_Controller>& bubble, bool run);
    const Worker_Data* ClassData(Worker_Group_Type type);
    std::string ClassTitle(Worker_Group_Type type);
    void SetUpExplorer();
    void RaiseExplorerBubbleTap();
    // A tap on a special place: forgets the last dungeon and keeps the tapped collider's owner.
    eng::Entity* TakeTapOwner(eng::Entity* tapped);
    // The order step of an accepted explorer request.
    void OrderExplorer();

    // "<color=#CB7417>N</color> Class" of the group.
    std::string WorkerCountLine();
    void ShowTiredHeader(Worker_Group_Type type, int tier);
    // Counts the openings, so a parse that opened the rest request in its middle stops.
    int openings_ = 0;
    // The not-enough path's parts (request_panel_not_enough.cpp).
    void ListenToPointing();
    void ShowMissingCost();
    eng::Entity* NotEnoughFocus();
    void PointAtFocus(eng::Entity& focus);
    void ReleaseAfterNotEnough();
    eng::CallHandle switchToRest_;
};

}  // namespace game
