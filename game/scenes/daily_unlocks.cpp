#include "game/scenes/daily_unlocks.h"

#include <functional>

#include "engine/physics/collider.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/tags.h"
#include "game/requests/auto_order.h"
#include "game/scenes/hud_widgets.h"
#include "game/units/king.h"
#include "game/visitors/dailyman_panel.h"
#include "game/visitors/dailyman_text_hint.h"
#include "game/world/world_controller.h"

namespace game {
namespace {

using hud::AddImage;
using hud::AddText;
using hud::Element;

// Over the King's head, up the map (bubbles stand along z); 100 interface units a world unit.
constexpr eng::Vec3 kSpeechOverKing{0, 0, 2.3f};
constexpr eng::Vec2 kSpeechSize{560, 170};
constexpr eng::Vec3 kSpeechTapBox{5.6f, 1, 1.7f};

void BuildKingSpeech(eng::World& world, Dailyman_Text_Hint& hint) {
    King* king = King::Of(world);
    if (!king) return;
    hint.transform().SetParent(&king->transform(), false);
    eng::Entity& bubble = world.CreateEntity("Daily Text Bubble", &hint.transform());
    bubble.transform().SetLocalPosition(kSpeechOverKing);
    bubble.AddComponent<eng::Canvas>().mode = eng::CanvasMode::WorldSpace;
    bubble.GetComponent<eng::UIRect>()->sizeDelta = kSpeechSize;  // the canvas brought its rect
    AddImage(bubble, "panel_header");
    hint.imgIconInBubble = &AddImage(Element(bubble, "Icon", {0, 0.5f}, {20, 0}, {130, 130}).entity(), "");
    eng::Text& text = AddText(Element(bubble, "Text", {0, 0.5f}, {165, 0}, {375, 150}).entity(), "", 34,
                              eng::Alignment::MiddleLeft);  // white on the red ribbon
    text.wrap = true;
    hint.txtInBubble = &text;
    eng::Entity& tap = world.CreateEntity("Tap", &bubble.transform());
    tap.SetTag(Tags::DailyTextBubble);
    tap.AddComponent<eng::BoxCollider>().SetSize(kSpeechTapBox);
    bubble.SetActive(false);
    hint.objTextBubbleOnKing = &bubble;
    if (eng::Transform* others = king->transform().Find(King::kOtherBubbles)) hint.canvasAnotherBubble = &others->entity();
}

// An automatic tap that waits again while a cinematic plays and is dropped once nothing shows.
void TapLikeAPlayer(eng::Entity& on, eng::Event<>& shown, std::function<bool()> isShowing, std::function<void()> tap) {
    Auto_Order& order = on.AddComponent<Auto_Order>();
    order.ServeNewWorker(shown, isShowing, [&order, isShowing, tap] {
        if (Cinematic_State::isUsing.get()) order.StartAutoOrderForActionBubble();
        else if (isShowing()) tap();
    });
}

// Under automatic ordering, opens a staged announcement and confirms it as a player would, a
// second of engine time apart (the game's own time crawls in its slow motion), once the world is
// up (an announcement staged by the start-up waits for it) and after the intro.
class Announcement_Auto_Confirm : public eng::Component, public Holder_Access {
public:
    static constexpr float kTapSeconds = 1;

    void Serve(Dailyman_Panel& p) {
        panel = &p;
        Listen(World_Controller::onInit, [this] { isWorldReady = true; });
        Listen(p.onStaged, [this] { Start(); });
        Listen(Debugger::onAutoOrder, [this](bool isOn) {
            if (isOn && panel && panel->IsStaged()) Start();
        });
    }

private:
    void Start() {
        StopRoutine(confirm_);
        confirm_ = StartRoutine(Confirm());
    }
    eng::Routine Confirm() {
        while (!isWorldReady) co_await eng::NextFrame{};
        co_await eng::WaitSeconds(kTapSeconds);
        while (Cinematic_State::isUsing.get()) co_await eng::NextFrame{};
        if (!IsAutomaticOrder() || !panel || !panel->IsStaged()) co_return;
        panel->OnPopPanel();
        co_await eng::WaitSeconds(kTapSeconds);
        if (panel && panel->IsShow() && panel->isSlowMotion) panel->OnOkayBtnTap();
    }

    eng::Ref<Dailyman_Panel> panel;
    bool isWorldReady = false;
    eng::RoutineHandle confirm_;
};

}  // namespace

void BuildDailyUnlocks(eng::World& world) {
    eng::Entity& speech = world.CreateEntity("Dailyman_Text_Hint");
    Dailyman_Text_Hint& hint = speech.AddComponent<Dailyman_Text_Hint>();
    BuildKingSpeech(world, hint);
    TapLikeAPlayer(speech, hint.onBubbleShown, [&hint] { return hint.IsBubbleShowing(); }, [&hint] { hint.OnTap(); });
    if (Dailyman_Panel* panel = Dailyman_Panel::Of(world))
        world.CreateEntity("Dailyman_Auto_Order").AddComponent<Announcement_Auto_Confirm>().Serve(*panel);
}

}  // namespace game
