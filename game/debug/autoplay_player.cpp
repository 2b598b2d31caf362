/*
 * Paces the player and ranks what it does, and holds the press and tap helpers its other methods
 * share. OnUpdate counts game time down to the next look, and Look tries panels, then bubbles,
 * then places, stopping at the first step that reports a tap. TapOnce notes its object in tapped_,
 * which Look prunes and Recently searches, so a tapped object is passed over until its entry
 * expires.
 */
#include "game/debug/autoplay_player.h"

#include <algorithm>

#include "engine/scene/entity.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/debug/autoplay_needs.h"
#include "game/foundation/ads.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/presentation/touch_tap.h"

namespace game {

void Autoplay_Player::OnCreate() {
    SetInstance();
    random_.Seed(seed);
}

void Autoplay_Player::OnUpdate() {
    untilLook_ -= Debugger::GameDeltaTime();
    if (untilLook_ > 0) return;
    // The draw replaces the overshoot instead of adding to it, so one long frame gives one look,
    // not several.
    untilLook_ = random_.Range(kMinLookSeconds, kMaxLookSeconds);
    if (Look()) ++taps;
}

// A video being watched holds the finger; an open panel is answered before anything else.
bool Autoplay_Player::Look() {
    if (Ads* ads = Ads::Get(); ads && ads->IsPlaying()) return false;
    const double now = world().time().time;
    std::erase_if(tapped_, [now](const Tapped& t) { return !t.what || now - t.at > kRetapSeconds; });
    if (AnswerPanels()) return true;
    if (TapVisitorBubbles() || TapRewardedRequests() || TapTiredGroups() || TapReviewer()) return true;
    if (now - placesAt_ < kPlacesEverySeconds) return false;
    // Stamped before the attempts, so a round in which none of them taps still waits the full
    // interval.
    placesAt_ = now;
    return Travel() || SendExplorer() || Revisit() || OpenShop();  // and the bed upgrades, as rare
}

bool Autoplay_Player::Press(const eng::Ref<eng::Button>& button) {
    if (!button || !button->entity().activeInHierarchy() || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}

bool Autoplay_Player::Shown(const eng::Ref<eng::Entity>& e) {
    return e && e->activeInHierarchy();
}

bool Autoplay_Player::TapOn(eng::Entity& object) {
    if (!object.activeInHierarchy()) return false;
    if (Touch_Tap::TapTagged(object)) return true;
    for (eng::Transform* child : object.transform().children())
        if (TapOn(child->entity())) return true;
    return false;
}

bool Autoplay_Player::Recently(const eng::Entity& what) const {
    return std::any_of(tapped_.begin(), tapped_.end(),
                       [&what](const Tapped& t) { return t.what.get() == &what; });
}

// One tap of what, unless it was tapped a moment ago.
bool Autoplay_Player::TapOnce(eng::Entity& what) {
    if (Recently(what) || !TapOn(what)) return false;
    // Noted only after a tap that landed; a failed one may be tried again at the next look.
    tapped_.push_back({&what, world().time().time});
    return true;
}

Village_Roster Autoplay_Player::Roster() {
    const Save_Data* data = WorldData();
    return data ? Village_Roster::Of(*data) : Village_Roster{};
}

}  // namespace game
