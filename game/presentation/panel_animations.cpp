/*
 * Builds animation clips and state machines in code for panels, menu bars, banners, stamina dots,
 * icons and select bubbles. Each controller function makes its clips, gives the builder states and
 * transitions, and passes it to Finish, which builds it and logs an error. All but IconShake are
 * steered by an integer parameter, key, whose value picks the state to jump to from any other. Its
 * meaning differs: 0 shows a panel or banner but hides a menu bar.
 */
#include "game/presentation/panel_animations.h"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/controller_builder.h"
#include "engine/core/log.h"

namespace game::panel_animations {
namespace {

using eng::ConditionMode;

std::shared_ptr<eng::AnimationClip> ScaleClip(const std::string& name, std::vector<eng::ClipKey<eng::Vec3>> keys) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = name;
    // The keys must be non-empty and in time order, since the last one sets the length; it is read
    // before keys is moved from.
    clip->length = keys.back().time;
    eng::ClipTrack track;
    track.scale = std::move(keys);
    clip->tracks.push_back(std::move(track));
    return clip;
}

eng::ClipPtr MoveClip(const std::string& name, eng::Vec3 from, eng::Vec3 to, float length) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = name;
    clip->length = length;
    eng::ClipTrack track;
    track.position = {{0, from}, {length, to}};
    clip->tracks.push_back(std::move(track));
    return clip;
}

eng::Vec3 S(float s) { return {s, s, 1}; }

eng::ControllerPtr Finish(const eng::ControllerBuilder& b) {
    eng::ControllerResult r = b.Build();
    if (!r.ok()) eng::Log::Error("panel animations >> " + r.error);
    return r.controller;
}

}  // namespace

eng::ControllerPtr Panel() {
    // Overshoots to 1.05 at 0.16 s before settling at 1, which gives a small bounce.
    eng::ClipPtr show = ScaleClip("panel_show", {{0, S(0.8f)}, {0.16f, S(1.05f)}, {kShowLength, S(1)}});
    eng::ClipPtr hide = ScaleClip("panel_hide", {{0, S(1)}, {kHideLength, S(0.8f)}});
    eng::ControllerBuilder b("panel");
    b.Int("key").State("Show", show).State("Hide", hide).State("Show Reverse", show, -1).DefaultState("Show");
    b.FromAnyState("Show").When("key", ConditionMode::Equals, 0);
    b.FromAnyState("Hide").When("key", ConditionMode::Equals, 1);
    b.FromAnyState("Hide").When("key", ConditionMode::Equals, 2);  // the request panel's "accepted"
    return Finish(b);
}

// A zero position is the bar in place, hiddenOffset the bar out of view. The intro clip has the
// same offset at both ends, so the bar stays put there.
eng::ControllerPtr MenuBar(eng::Vec3 hiddenOffset) {
    eng::ControllerBuilder b("menu_bar");
    // Starts in the after-intro state, so a bar never shows before it is told to.
    b.Int("key", -1)
        .State("Hidden", MoveClip("bar_hide", {}, hiddenOffset, kSlideLength))
        .State("Shown", MoveClip("bar_show", hiddenOffset, {}, kSlideLength))
        .State("After Intro", MoveClip("bar_intro", hiddenOffset, hiddenOffset, kSlideLength))
        .DefaultState("After Intro");
    // These are the values of Lower_Panel's kKeyShown, kKeyHidden and kKeyAfterIntro; change them
    // together.
    b.FromAnyState("Shown").When("key", ConditionMode::Equals, 1);
    b.FromAnyState("Hidden").When("key", ConditionMode::Equals, 0);
    b.FromAnyState("After Intro").When("key", ConditionMode::Equals, -1);
    return Finish(b);
}

eng::ControllerPtr Banner(const std::string& windowPath) {
    auto show = ScaleClip("banner_show", {{0, S(0)}, {0.18f, S(1.1f)}, {kShowLength, S(1)}});
    auto hide = ScaleClip("banner_hide", {{0, S(1)}, {kHideLength, S(0)}});
    // The banner's window is off until the show state switches it on, and off again once closed.
    eng::ClipTrack window;
    window.path = windowPath;
    window.active = {{0, true}};
    show->tracks.push_back(window);
    // The show clip holds its own copy, so window can be reused. It stays on through the shrink
    // and goes off at the end; switched off at 0, the closing would not be seen.
    window.active = {{0, true}, {kHideLength, false}};
    hide->tracks.push_back(window);
    eng::ControllerBuilder b("banner");
    b.Int("key").State("Show", show).State("Hide", hide).DefaultState("Hide");
    b.FromAnyState("Show").When("key", ConditionMode::Equals, 0);
    b.FromAnyState("Hide").When("key", ConditionMode::Equals, 1);
    return Finish(b);
}

eng::ControllerPtr StaminaDot(const std::string& fillPath) {
    auto full = ScaleClip("stamina_dot_full", {{0, S(1)}, {kHideLength, S(1)}});
    // Swells to 1.3 in 0.15 s; adding 0.15 to the last key leaves the shrink to nothing the full
    // kShowLength.
    auto deplete = ScaleClip("stamina_dot_deplete", {{0, S(1)}, {0.15f, S(1.3f)}, {kShowLength + 0.15f, S(0)}});
    // A clip from ScaleClip has a single track; the path makes it scale the fill object instead.
    full->tracks.front().path = fillPath;
    deplete->tracks.front().path = fillPath;
    eng::ControllerBuilder b("stamina_dot");
    b.Int("key").State("Full", full).State("Deplete", deplete).DefaultState("Full");
    b.FromAnyState("Full").When("key", ConditionMode::Equals, 0);
    b.FromAnyState("Deplete").When("key", ConditionMode::Equals, 1);
    return Finish(b);
}

eng::ControllerPtr IconShake() {
    auto idle = ScaleClip("icon_idle", {{0, S(1)}, {kHideLength, S(1)}});
    auto shake = ScaleClip("icon_shake_alert", {{0, S(1)},
                                                {0.1f, S(1.25f)},
                                                {0.2f, S(0.9f)},
                                                {0.3f, S(1.1f)},
                                                {kIconShakeLength, S(1)}});
    eng::ControllerBuilder b("icon_shake");
    // There is no key here: the shake has to be started by its state name, kIconShakeAlert, and
    // then returns to Idle by exit time.
    b.State("Idle", idle).State(kIconShakeAlert, shake).DefaultState("Idle");
    b.AddTransition(kIconShakeAlert, "Idle").ExitTime(1);
    return Finish(b);
}

eng::ClipPtr SelectBubblePop() {
    return ScaleClip("select_bubble_pop", {{0, S(0)}, {0.2f, S(1.2f)}, {kSelectPopLength, S(1)}});
}

eng::ControllerPtr SelectBubble() {
    eng::ClipPtr pop = SelectBubblePop();
    eng::ControllerBuilder b("select_bubble");
    // Pop A and Pop B play the same clip; alternating the key between 0 and 1 changes state each
    // time, so the pop runs again. Starting at 2 rests at full size without a pop.
    b.Int("key", 2)
        .State("Pop A", pop)
        .State("Pop B", pop)
        .State("Rest", ScaleClip("select_bubble_rest", {{0, S(1)}, {kHideLength, S(1)}}))
        .DefaultState("Rest");
    b.FromAnyState("Pop A").When("key", ConditionMode::Equals, 0);
    b.FromAnyState("Pop B").When("key", ConditionMode::Equals, 1);
    b.FromAnyState("Rest").When("key", ConditionMode::Equals, 2);
    return Finish(b);
}

}  // namespace game::panel_animations
