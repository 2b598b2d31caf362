#pragma once
// Runs an AnimatorController on its entity, once a frame in the animation phase (AnimatorService).
//
// Each frame, for an enabled animator: a state entered by Play (or the default state at first)
// reports onStateEnter and shows its first pose without advancing. Otherwise its time advances
// by the frame time x speed x the state's speed, then the transitions are tried - any-state ones
// first, then the current state's, each in listed order - and the first whose conditions all
// hold (and whose exit time is reached) fires: the triggers it tested are consumed, the new state
// starts from time 0 with its first pose, and onStateExit and onStateEnter report. At most one
// transition fires a frame; transitions are immediate (no blending). Without a transition the
// clip's pose is applied and onStateUpdate reports. An unconsumed trigger stays set.
//
// Normalised time is the progress through the state: 0 at entry, 1 after one length, beyond 1 for
// loops and for non-looping states that have ended (the clip holds its last pose). A negative
// state speed plays the clip from its end backwards; progress still counts up. A state without a
// clip (or of length 0) lasts one second.
//
// A disabled animator keeps its state, parameters and pose; enabling it again goes on from there.
//
// One that culls its unseen pose writes none while no camera can show its entity (outside the
// view, or in a world that draws nothing); its time, state, transitions and events go on as ever,
// and its pose for its time is written before its entity can next be seen (AnimatorService).
// A clip that switches objects is always posed, as that reaches code; alpha and sprite keys wait
// with the rest. Only for animators whose poses no game logic reads.
//
// One that culls also rests while nothing can fire: no transition waits on an exit time, none
// holds for the parameters as they stand, nothing hears onStateUpdate, and its pose is not
// written (a world that draws nothing) or it has no clip. A resting animator is not stepped;
// its clock is caught up, frame by frame with the frames' own times, as soon as anything reads
// its time, sets a parameter or its speed, plays, switches it off or shows it, and at the latest
// every AnimatorService::kRestFrames frames. Its onStateUpdate listeners are added before it
// first steps.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_binding.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace eng {

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(ControllerPtr controller) { SetController(std::move(controller)); }

    bool unscaledTime = false;  // keeps running while the engine's time scale is 0 (set before the first step)
    bool cullUnseenPose = false;

    // The game-speed factor of its clock.
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    // Parameters go back to their defaults and the default state is entered on the next frame.
    void SetController(ControllerPtr controller);
    const ControllerPtr& controller() const { return controller_; }
    bool hasController() const { return controller_ != nullptr; }

    // A parameter's id in the current controller (-1: none), for setting it every frame with
    // no search by name. Ids change with the controller.
    int ParameterId(const std::string& name) const;
    // By id: an id out of range or of another type is ignored.
    void SetInteger(int id, int value);
    int GetInteger(int id) const;

    // Unknown names and names of another type are ignored with a warning (once per name).
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;

    // Enters the state from its start (reported on the next frame). Unknown: a warning.
    void Play(const std::string& stateName);
    const std::string& currentStateName() const;
    bool IsInState(const std::string& stateName) const { return currentStateName() == stateName; }
    float normalizedTime() const;
    // The current state's length in seconds (one second without a clip).
    float currentStateLength() const;
    // Every clip of the controller, with its name and length.
    const std::vector<ClipPtr>& clips() const;

    // One frame of dt seconds (called by AnimatorService).
    void Step(float dt);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AnimatorService;
    const AnimatorState* state() const;
    int Index(const std::string& name, ParameterType type) const;
    bool IsOfType(int id, ParameterType type) const;
    void Set(int id, int value);
    bool Holds(const AnimatorTransition& t) const;
    void Enter(int state);  // the state and what a step keeps of it
    void Restart();  // the state from its start
    void ApplyPose();
    void Pose();     // ApplyPose, or left for later while unseen
    void PoseNow();  // the pose left for later, if any
    void ResetBindings();
    // One frame's run of the clock by advance seconds, for a step and for each rested frame as
    // it is caught up (kept in registers there): a loop's place in its clip wraps once a length
    // is passed.
    static void Tick(float& progress, float& phase, float advance, float loopLength) {
        progress += advance;
        phase += advance;
        if (loopLength > 0 && phase >= loopLength)
            phase = phase - loopLength < loopLength ? phase - loopLength : std::fmod(phase, loopLength);
    }
    float Rate() const { return std::fabs(speed_ * stateSpeed_); }  // clock seconds per frame second
    // Whether, after a step, the frames to come change nothing till something reads or sets it.
    bool CanRest() const;
    void CatchUp() const;  // the frames skipped while resting, if any
    float TimeInState() const;  // normalizedTime as the clock stands

    // What a frame reads comes first, beside speed: the line after the component's, then the held
    // pose and the update event on the next, so a step touches few lines of memory.
    ControllerPtr controller_;
    float speed_ = 1;
    int state_ = -1;
    // Both run on while it rests, caught up as they are read.
    mutable float progress_ = 0;  // seconds into the state, counting up
    mutable float phase_ = 0;     // seconds into the clip, kept within one length for a loop (no fmod a frame)
    // Kept from the state while it runs, so a step reads the controller only when something fires.
    float stateSpeed_ = 1;
    float loopLength_ = 0;  // 0: no wrap
    // Transitions without an exit time are tried again only once a parameter or the state has
    // changed since they last all failed; those with one, every frame.
    int triedState_ = -1;
    std::uint32_t valuesVersion_ = 0;
    std::uint32_t triedVersion_ = 0;
    bool entering_ = false;  // entered since the last frame
    bool applying_ = false;
    bool rebind_ = false;       // the controller changed while a pose was applied
    bool timedExits_ = false;   // a transition from here waits on an exit time, so each frame tries it
    bool held_ = false;         // the state's pose, once applied, is heldPose_ from then on
    bool posesNow_ = false;     // the state has a clip
    bool switchesNow_ = false;  // the state's clip switches objects, so it is posed even unseen
    bool shown_ = true;         // this step's pose may be seen (set by the service)
    bool unposed_ = false;      // the pose for the current time is not written yet
    mutable bool resting_ = false;  // skipped by the service's passes, its clock behind
    // Written again each frame while no object changed shape since heldAt_, with no binding read.
    HeldPose heldPose_;
    std::uint64_t heldAt_ = 0;

public:
    // (state name, normalised time)
    Event<const std::string&, float> onStateUpdate;
    Event<const std::string&, float> onStateEnter;
    Event<const std::string&, float> onStateExit;

private:
    std::vector<ClipBinding> bindings_;  // by state
    std::vector<int> values_;
    int exitedState_ = -1;   // reported as exited on the next frame
    float exitedTime_ = 0;
    mutable std::vector<std::string> warned_;
    std::size_t slot_ = 0;  // its place in the world's AnimatorService
};

}  // namespace eng
