#pragma once
// The analytics reporter. Nothing in the game calls it: it hears the bubbles, the request panel,
// the visitor panels, the one-second clock, the save loader and the intro, and records named
// events with their parameters in order, then "version", through the analytics service (our
// local stand-in keeps them in the data folder). It starts the service itself when it starts;
// events raised before that are dropped, except the report of how the save was loaded, which
// waits and goes out right after the start. The service keeps what it records till the save
// points, a pause or the quit, which flush it. It also keeps the tutorial funnel: each early
// milestone recorded once per save, remembered in the save's `tutorialFunnel`.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/analytics_service.h"
#include "engine/scene/component.h"
#include "game/analytics/tutorial_funnel.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Analytics_Reporter : public eng::Component, public Holder_Access {
public:
    using Value = eng::AnalyticsEvent::Value;
    // A parameter's name and value; one with an empty name or no value is left out.
    using Param = std::pair<std::string, std::optional<Value>>;

    static constexpr const char* kVersion = "version";
    static constexpr const char* kDailyman = "dailyman";
    static constexpr std::size_t kMaxParams = 6;

    bool isInit = false;
    // A save-load report that came before the start and waits to be sent.
    bool isFireOldPlayerCheck = false;
    bool isHadSaveFile = false;
    bool isSaveFileOk = false;
    std::string saveFileCondition;

    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    // Records eventName with up to six parameters in their order, then "version"; dropped
    // before the service runs.
    void OnFireEvent(const std::string& eventName, std::initializer_list<Param> params);
    void FireEvent(const eng::AnalyticsEvent& event);
    // Records the milestone the first time its name is met in this save.
    void OnTutorialFunnel(int sessionTimeInSecond, int step, const std::string& eventName);

    eng::AnalyticsService& service() { return *service_; }

private:
    // The four values every request event carries.
    struct Request_Values {
        const std::string& workerType;
        const std::string& requestContents;
        int requestOrder;
        int currentWorkerAmount;
    };
    void FireRequest(const char* eventName, const Request_Values& r);
    void Funnel(const std::optional<Funnel_Step>& step);
    Next_Building NextBuilding();

    void Worker_Group_Hover_onRequestBubbleShow(const Request_Values& r);
    void Worker_Group_Hover_onRequestBubbleTap(const Request_Values& r);
    void Wandering_Worker_Bubble_onRequestBubbleShow(const Request_Values& r);
    void Wandering_Worker_Bubble_onRequestBubbleTap(const Request_Values& r);
    void Request_Panel_onRequestPanelAccept(const Request_Values& r);
    void Dailyman_Panel_onDailymanPanelShow(const std::string& unlockFeature);
    void Merchant_Panel_onSuccessBuy(const std::string& contents, int amount, int gemPrice);
    void Save_onOldPlayerCheck(bool hadSaveFile, bool saveFileOk, const std::string& condition);
    void FireOldPlayerCheck();

    std::unique_ptr<eng::AnalyticsService> service_;
};

}  // namespace game
