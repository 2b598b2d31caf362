#pragma once
// The headless player (--autoplay): a test tool over automatic ordering. Automatic ordering keeps
// deciding the group requests and refusing what it refuses; the player takes, a few times a
// second of game time, the one tap a person would take next: a panel's answer, a visitor's or
// the reviewer's bubble, a bed upgrade, the explorer sent to a place, a journey through the
// portal. It taps through the map's tap events and the panels' buttons, as a finger's tap
// arrives; its pauses and ties come from its seed, so a run replays.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/requests/request_price.h"

namespace eng {
class Button;
class Entity;
}  // namespace eng

namespace game {

class IAP_Starter_Pack_Panel;
class Request_Panel;
class Worker_Group;
struct Village_Roster;

class Autoplay_Player : public eng::Component, public Holder_Access, public eng::Singleton<Autoplay_Player> {
  public:
    // Game seconds between looks, drawn from the seed in this range.
    static constexpr float kMinLookSeconds = 0.2f, kMaxLookSeconds = 0.6f;
    // A bubble the player answered is left alone this long, as a person waits to see what it did.
    static constexpr float kRetapSeconds = 20;
    static constexpr float kPlacesEverySeconds = 5;
    // The shop is looked into at most this often: a person checks it now and then, not every look.
    static constexpr float kShopEverySeconds = 600;

    explicit Autoplay_Player(std::uint64_t seed = 1, bool stays = false) : seed(seed), stays(stays) {}

    std::uint64_t seed;
    bool stays;  // never travels to another world: a run measures the one it starts in
    int taps = 0;  // every tap the player made

    void OnCreate() override;
    void OnUpdate() override;
    // One look: at most one tap; whether it tapped.
    bool Look();

    // Presses a shown, interactable button; false (and no press) otherwise.
    static bool Press(const eng::Ref<eng::Button>& button);
    static bool Shown(const eng::Ref<eng::Entity>& e);
    // Taps a tagged map object, or the first active tagged object beneath it.
    static bool TapOn(eng::Entity& object);
    // Tired enough that its panel offers a rest, not so tired that the rest is forced anyway.
    static bool IsTired(const Worker_Group& group);
    // A house has room in its line for a rest: without one a person does not ask for it.
    bool IsBedFree() const;

  private:
    struct Tapped {
        eng::Ref<eng::Entity> what;
        double at = 0;
    };
    eng::Random random_;
    float untilLook_ = 0;
    double placesAt_ = 0;
    double shopAt_ = -kShopEverySeconds;
    int travelTo_ = -1;          // the open world the travel panel is opened for, or -1
    int newcomerFoodPrice_ = 0;  // the food price a newcomer was last refused at
    std::optional<Price_Line> explorerPrice_;  // the price an explorer's trip was last refused at
    bool isStarterPackDeclined_ = false;       // its visitor's bubble is not tapped again
    std::vector<Tapped> tapped_;

    bool Recently(const eng::Entity& what) const;
    bool TapOnce(eng::Entity& what);
    Village_Roster Roster();
    // autoplay_panels.cpp: an open panel's answer.
    bool AnswerPanels();
    bool AnswerRequestPanel();
    bool SwitchToRest(Request_Panel& panel);
    bool DecideNewcomer(Request_Panel& panel);
    bool DecideExplorer(Request_Panel& panel);
    // The explorer's trip was refused at this price: stock short of it leaves his places alone.
    bool IsExplorerPriceShort();
    // A trip paid in food would leave too little for the village's rests (IsTripFoodShort).
    bool IsTripFoodShort();
    bool AnswerVisitorPanels();
    bool AnswerStarterPack(IAP_Starter_Pack_Panel& panel);
    bool AnswerMerchant();
    bool AnswerShop();
    // autoplay_bubbles.cpp: the bubbles automatic ordering leaves to a person.
    bool TapVisitorBubbles();
    bool TapRewardedRequests();
    bool TapTiredGroups();
    bool TapReviewer();
    bool TapBedUpgrades();
    bool OpenShop();
    // autoplay_places.cpp: the explorer's places and the portal.
    bool SendExplorer();
    // The first place the idle explorer would be sent to now; null when there is none.
    eng::Entity* ExplorerPlace();
    bool AnswerPortalPanel();
    bool OpenTravelPanel();
    bool Travel();
    bool Revisit();
};

}  // namespace game
