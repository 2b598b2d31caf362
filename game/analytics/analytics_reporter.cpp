/*
 * Turns the game's static events into named analytics events and hands them to a local service.
 * OnCreate builds the service and subscribes to the sources; OnStart starts the service and sets
 * isInit, and until then OnFireEvent drops what it is given. The save-load report is the
 * exception: it waits in fields until OnStart sends it. Request events either go straight out
 * under a name or pass through a handler that first tries to record a tutorial milestone. Those
 * milestones are remembered by name in the save, so a repeat sends nothing.
 */
#include "game/analytics/analytics_reporter.h"

#include <algorithm>

#include "engine/platform/data_folder.h"
#include "engine/platform/device_info.h"
#include "engine/platform/local_analytics_service.h"
#include "game/analytics/report_settings.h"
#include "game/exploration/treasure_hole.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/one_second_coroutine.h"
#include "game/foundation/save.h"
#include "game/onboarding/cutscene.h"
#include "game/requests/request_panel.h"
#include "game/requests/worker_group_ads.h"
#include "game/requests/worker_group_hover.h"
#include "game/visitors/passive_income_panel.h"
#include "game/visitors/dailyman_panel.h"
#include "game/visitors/iap_starter_pack_panel.h"
#include "game/visitors/merchant_panel.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wiseman_panel.h"

namespace game {
namespace {

using S = const std::string&;

}  // namespace

// The service has to exist before the subscriptions, because the save point handler at the end
// uses service_ without a check. Subscribing here rather than in OnStart lets a save-load report
// raised between the two be caught and held.
void Analytics_Reporter::OnCreate() {
    service_ = std::make_unique<eng::LocalAnalyticsService>(
        Report_Settings::kAnalyticsFile, Report_Settings::Read().maxEventFileBytes, eng::DeviceInfo::InstallId());

    // The request events all carry (workerType, requestContents, requestOrder, currentWorkerAmount).
    auto request = [this](auto handler) {
        // The handler is a pointer to a member function, copied into the returned lambda because
        // the lambda outlives this call. It packs the four loose arguments into one
        // Request_Values, so the handlers share one signature.
        return [this, handler](S type, S contents, int order, int amount) {
            (this->*handler)(Request_Values{type, contents, order, amount});
        };
    };
    // For requests that have no tutorial milestone: the values go out unchanged under the given
    // name. The lambda keeps the bare pointer, so eventName must outlive the subscription, as a
    // string literal does.
    auto plain = [this](const char* eventName) {
        return [this, eventName](S type, S contents, int order, int amount) {
            FireRequest(eventName, Request_Values{type, contents, order, amount});
        };
    };
    Listen(Worker_Group_Hover::onRequestBubbleShow, request(&Analytics_Reporter::Worker_Group_Hover_onRequestBubbleShow));
    Listen(Wandering_Worker_Bubble::onRequestBubbleShow,
           request(&Analytics_Reporter::Wandering_Worker_Bubble_onRequestBubbleShow));
    Listen(Treasure_Hole::onRequestBubbleShow, plain("requestPopup"));
    Listen(Worker_Group_Ads::onRewardedRequestPop, plain("requestPopup"));

    Listen(Worker_Group_Hover::onRequestBubbleTap, request(&Analytics_Reporter::Worker_Group_Hover_onRequestBubbleTap));
    // The visitors' bubble raises the request panel's tap event, as the treasure holes and the
    // museum do: one event, heard once.
    Listen(Wandering_Worker_Bubble::onRequestBubbleTap,
           request(&Analytics_Reporter::Wandering_Worker_Bubble_onRequestBubbleTap));
    Listen(Request_Panel::onRewardedRequestView, plain("requestView"));
    Listen(Dailyman_Panel::onDailymanPanelShow, [this](S feature) { Dailyman_Panel_onDailymanPanelShow(feature); });

    // Both ways of turning a request down are reported under one name, and neither touches the
    // tutorial funnel.
    Listen(Request_Panel::onRequestPanelDecline, plain("requestDecline"));
    Listen(Request_Panel::onRewardedRequestNo, plain("requestDecline"));
    Listen(Request_Panel::onRequestPanelAccept, request(&Analytics_Reporter::Request_Panel_onRequestPanelAccept));
    Listen(Request_Panel::onRewardedRequestYes, plain("requestAccept"));

    Listen(Merchant_Panel::onSuccessBuy,
           [this](S contents, int amount, int gemPrice) { Merchant_Panel_onSuccessBuy(contents, amount, gemPrice); });
    // One handler serves the three panels; the placement text each panel passes is what tells
    // their ads apart in the data.
    auto watchAd = [this](S placement) { OnFireEvent("watchAd", {{"placement", placement}}); };
    Listen(Merchant_Panel::onWatchAds, watchAd);
    Listen(Wiseman_Panel::onWatchAds, watchAd);
    Listen(Passive_Income_Panel::onWatchAds, watchAd);
    // The starter pack: taking it and its completed purchase are milestones; its decline records nothing.
    Listen(IAP_Starter_Pack_Panel::onIAPPanelAccept, [this](S) {
        // The session time is read when the event is raised, not when the handler is subscribed.
        // The text the panel passes is ignored, since the step and its name are fixed.
        OnTutorialFunnel(One_Second_Coroutine::sessionTime, Tutorial_Funnel::kStarterPackAcceptStep,
                         Tutorial_Funnel::kStarterPackAccept);
    });
    Listen(IAP_Starter_Pack_Panel::onIAPPanelSuccess, [this](S) {
        OnTutorialFunnel(One_Second_Coroutine::sessionTime, Tutorial_Funnel::kStarterPackSuccessStep,
                         Tutorial_Funnel::kStarterPackSuccess);
    });
    Listen(Request_Panel::onChooseWorker, [this](S type1, S type2, S chosen, int amount) {
        OnFireEvent("requestHireChooseWorker", {{"workerType1", type1},
                                                {"workerType2", type2},
                                                {"chooseWorkerType", chosen},
                                                {"currentWorkerAmount", amount}});
    });
    Listen(One_Second_Coroutine::onHeartBeat,
           [this](int minute) { OnFireEvent("firstSessionHeartbeat", {{"timeInMinute", minute}}); });
    Listen(Cutscene::onIntroFunnel, [this](int sessionTime, bool isFirstSession, int step, S stepName) {
        OnFireEvent("introFunnel", {{"sessionTimeInSecond", sessionTime},
                                    {"isFirstSession", isFirstSession},
                                    {"step", step},
                                    {"stepName", stepName}});
    });
    Listen(Save::onOldPlayerCheck,
           [this](bool had, bool ok, S condition) { Save_onOldPlayerCheck(had, ok, condition); });
    // The service writes what it kept at the save points, and when the app pauses or quits.
    Listen(Save::onSavePoint, [this] { service_->Flush(); });
}

void Analytics_Reporter::OnAppPause(bool paused) {
    // The flush happens on the way into the background; the call that reports the resume does
    // nothing.
    if (paused) service_->Flush();
}

void Analytics_Reporter::OnAppQuit() { service_->Flush(); }

void Analytics_Reporter::OnStart() {
    service_->SetLoggingLevel(eng::AnalyticsService::LogLevel::Debug);
    service_->StartSDK();
    // This must be set before the held report is sent, or OnFireEvent would drop that report, and
    // the flag cleared below would leave nothing to send it again.
    isInit = true;
    if (isFireOldPlayerCheck) {
        FireOldPlayerCheck();
        isFireOldPlayerCheck = false;
    }
}

// Builds one event from the list and records it, or does nothing before OnStart. Parameters keep
// the order of the list.
void Analytics_Reporter::OnFireEvent(const std::string& eventName, std::initializer_list<Param> params) {
    if (!isInit) return;
    eng::AnalyticsEvent event(eventName);
    std::size_t added = 0;
    for (const Param& p : params) {
        // The limit counts parameters added, not entries read: with five entries of which the
        // second has no value, four places are used. Entries past the limit are left out without a
        // message.
        if (added == kMaxParams) break;
        // An empty name or a missing value skips that entry alone, and the event still goes out.
        // The test also guards the dereference below.
        if (p.first.empty() || !p.second) continue;
        event.AddParam(p.first, *p.second);
        ++added;
    }
    // The version is added after the loop and outside its limit, so a full list cannot push it
    // out; an event may therefore carry kMaxParams + 1 parameters.
    event.AddParam(kVersion, std::string(eng::BuildInfo::Version()));
    FireEvent(event);
}

void Analytics_Reporter::FireEvent(const eng::AnalyticsEvent& event) { service_->RecordEvent(event); }

void Analytics_Reporter::FireRequest(const char* eventName, const Request_Values& r) {
    OnFireEvent(eventName, {{"workerType", r.workerType},
                            {"requestContents", r.requestContents},
                            {"requestOrder", r.requestOrder},
                            {"currentWorkerAmount", r.currentWorkerAmount}});
}

// --- the tutorial funnel ---

void Analytics_Reporter::OnTutorialFunnel(int sessionTimeInSecond, int step, const std::string& eventName) {
    // Without a save there is nowhere to remember the milestone, so a repeat could not be
    // recognised and nothing is sent.
    Save* save = HeldSave();
    if (!save) return;
    std::vector<std::string>& recorded = save->tutorialFunnel;
    // The name alone decides what counts as a repeat; step and session time play no part. When the
    // same bubble pops up twice, the second call finds the name here and returns. Renaming a step
    // would make it fire again for saves that hold the old name.
    if (std::find(recorded.begin(), recorded.end(), eventName) != recorded.end()) return;
    // Remembered even when the service has not started and the event is dropped.
    recorded.push_back(eventName);
    OnFireEvent("tutorialFunnel", {{"sessionTimeInSecond", sessionTimeInSecond},
                                   {"isFirstSession", Cutscene::IsFirstSession()},
                                   {"step", step},
                                   {"stepName", eventName}});
}

// An empty step means the request matches no milestone, and the call does nothing, so callers can
// pass a lookup's result without testing it.
void Analytics_Reporter::Funnel(const std::optional<Funnel_Step>& step) {
    if (step) OnTutorialFunnel(One_Second_Coroutine::sessionTime, step->step, step->name);
}

// Tells what kind of building the current index of the build order points at, which the work
// milestones take as an input. None stands for a missing holder, order or world as well as an
// index outside the list.
Next_Building Analytics_Reporter::NextBuilding() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const New_Building_Order* order = holder ? holder->m_NewBuildingOrder() : nullptr;
    Save_Data* world = WorldData();
    if (!order || !world) return Next_Building::None;
    const int index = world->build_Order_Inventory.GetCurrentBuildOrderIndex();
    // With 5 rows, index 4 is the last building and index 5 gives None. The negative test comes
    // first because the cast to an unsigned size below would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(order->datas.size())) return Next_Building::None;
    const New_Building_Order::Data& row = order->datas[static_cast<std::size_t>(index)];
    // The farm flag is tested first, so a row marked as both farm and decoration counts as a farm.
    if (row.isFarm) return Next_Building::Farm;
    return row.isDecoration ? Next_Building::Decoration : Next_Building::House;
}

void Analytics_Reporter::Worker_Group_Hover_onRequestBubbleShow(const Request_Values& r) {
    // The milestone is tried before the plain event, so a new one is recorded ahead of its
    // requestPopup. The plain event goes out every time, whether or not the milestone was new.
    Funnel(Tutorial_Funnel::Work(r.workerType, r.requestContents, Funnel_Stage::Popup, NextBuilding()));
    FireRequest("requestPopup", r);
}

void Analytics_Reporter::Worker_Group_Hover_onRequestBubbleTap(const Request_Values& r) {
    Funnel(Tutorial_Funnel::Work(r.workerType, r.requestContents, Funnel_Stage::View, NextBuilding()));
    FireRequest("requestView", r);
}

namespace {

// A visitor's request contents are either the hire word, where the worker's type picks the
// milestone, or the word of an offer, where the type is not used.
std::optional<Funnel_Step> VisitorMilestone(const std::string& workerType, const std::string& word,
                                            Funnel_Stage stage) {
    if (word == Tutorial_Funnel::kHire) return Tutorial_Funnel::Hire(workerType, stage);
    return Tutorial_Funnel::Offer(word, stage);
}

}  // namespace

void Analytics_Reporter::Wandering_Worker_Bubble_onRequestBubbleShow(const Request_Values& r) {
    Funnel(VisitorMilestone(r.workerType, r.requestContents, Funnel_Stage::Popup));
    FireRequest("requestPopup", r);
}

void Analytics_Reporter::Wandering_Worker_Bubble_onRequestBubbleTap(const Request_Values& r) {
    Funnel(VisitorMilestone(r.workerType, r.requestContents, Funnel_Stage::View));
    FireRequest("requestView", r);
}

void Analytics_Reporter::Request_Panel_onRequestPanelAccept(const Request_Values& r) {
    // The panel's accept event covers both hires and work, so the contents word chooses the
    // lookup. The next building matters for work alone and is not looked up for a hire.
    if (r.requestContents == Tutorial_Funnel::kHire)
        Funnel(Tutorial_Funnel::Hire(r.workerType, Funnel_Stage::Accept));
    else
        Funnel(Tutorial_Funnel::Work(r.workerType, r.requestContents, Funnel_Stage::Accept, NextBuilding()));
    FireRequest("requestAccept", r);
}

void Analytics_Reporter::Dailyman_Panel_onDailymanPanelShow(const std::string& unlockFeature) {
    Save* save = HeldSave();
    Save_Data* world = WorldData();
    // The panel passes just the feature, so the order and worker count are read from the save and
    // the world. Either falls back to 0 when its source is missing, and the event is still sent.
    FireRequest("requestView", Request_Values{kDailyman, unlockFeature, save ? save->requestOrder : 0,
                                              world ? world->save_Workers.GetWorkerCount() : 0});
}

// A day's first three purchases from the merchant, counted again each day.
void Analytics_Reporter::Merchant_Panel_onSuccessBuy(const std::string& contents, int amount, int gemPrice) {
    const Save* save = HeldSave();
    // This bypasses OnTutorialFunnel on purpose of repetition: that method would remember the name
    // in the save and block it on later days. The bought count picks the step name, and an empty
    // result skips the milestone. No step number is sent here.
    if (const auto stepName = Tutorial_Funnel::MerchantPurchase(save ? save->merchant_Daily_Save.GetBoughtCount() : 0))
        OnFireEvent("tutorialFunnel", {{"sessionTimeInSecond", One_Second_Coroutine::sessionTime},
                                       {"isFirstSession", Cutscene::IsFirstSession()},
                                       {"stepName", *stepName},
                                       {"gemPrice", gemPrice},
                                       {"contents", contents},
                                       {"amount", amount}});
    // Sent for each purchase, so one that is also a milestone produces two events.
    OnFireEvent("merchantPurchaseSuccess", {{"contents", contents}, {"amount", amount}, {"gemPrice", gemPrice}});
}

// --- the save-load report ---

void Analytics_Reporter::Save_onOldPlayerCheck(bool hadSaveFile, bool saveFileOk, const std::string& condition) {
    // The values are stored first because FireOldPlayerCheck reads them from the fields, which
    // lets the immediate and the delayed report share one path.
    isHadSaveFile = hadSaveFile;
    isSaveFileOk = saveFileOk;
    saveFileCondition = condition;
    if (isInit)
        FireOldPlayerCheck();
    else
        isFireOldPlayerCheck = true;  // a later report before the start replaces this one
}

void Analytics_Reporter::FireOldPlayerCheck() {
    OnFireEvent("oldPlayerChecking", {{"isHadSaveFile", isHadSaveFile},
                                      {"isSaveFileOk", isSaveFileOk},
                                      {"saveFileCondition", saveFileCondition}});
}

}  // namespace game
