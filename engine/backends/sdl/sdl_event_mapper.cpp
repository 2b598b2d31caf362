/*
 * Turns SDL events into the world's pointer, key and app events. Mouse and fingers share one set
 * of pointer ids: the mouse uses 0 and a finger takes the lowest id not held. Positions become
 * drawable pixels with y growing upwards, using the sizes from SetSizes, which must be renewed
 * after a resize. Pausing and quitting go through SetPaused and SendQuit, which drop repeats.
 */
#include "engine/backends/sdl/sdl_event_mapper.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

void PushPointer(World& world, PointerEvent::Type type, int id, Vec2 position, float wheel = 0) {
    PointerEvent p;
    p.type = type;
    p.id = id;
    p.position = position;
    p.wheel = wheel;
    world.Service<Input>().Push(p);
}

}  // namespace

// Sizes of zero or less become 1, because FromWindow divides by the window's size.
void SdlEventMapper::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    windowWidth_ = windowWidth > 0 ? windowWidth : 1;
    windowHeight_ = windowHeight > 0 ? windowHeight : 1;
    drawableWidth_ = drawableWidth > 0 ? drawableWidth : 1;
    drawableHeight_ = drawableHeight > 0 ? drawableHeight : 1;
}

// Scales window units to drawable pixels and flips y. With a 540 by 960 window and a 1080 by 1920
// drawable, the top left point (0, 0) becomes (1, 1919).
Vec2 SdlEventMapper::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(drawableWidth_) / windowWidth_;
    const float sy = static_cast<float>(drawableHeight_) / windowHeight_;
    // The centre of the pointed pixel.
    return {(x + 0.5f) * sx, drawableHeight_ - (y + 0.5f) * sy};
}

// Touch positions run from 0 to 1 across the window, so only the drawable size matters: (0.5,
// 0.25) on 1080 by 1920 becomes (540, 1440).
Vec2 SdlEventMapper::FromTouch(float x, float y) const {
    return {x * drawableWidth_, (1.0f - y) * drawableHeight_};
}

void SdlEventMapper::Handle(const SDL_Event& e, World& world) {
    switch (e.type) {
        case SDL_QUIT: SendQuit(world); break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true, world); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false, world); break;
        case SDL_WINDOWEVENT: HandleWindow(e.window, world); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events made from a touch are skipped, as the finger reports itself and would
            // otherwise press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Drops a repeated press, and also the release of a press that was refused because a
            // finger held the id.
            if (down == mouseDown_) break;
            // A finger already holds id 0: the mouse waits until it lifts.
            if (down && FingerInUse(0)) break;
            // While set, this also keeps id 0 from going to a new finger.
            mouseDown_ = down;
            PushPointer(world, down ? PointerEvent::Type::Press : PointerEvent::Type::Release, 0,
                        FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            PushPointer(world, PointerEvent::Type::Move, 0,
                        FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float steps = e.wheel.preciseY;
            // A flipped wheel reports the opposite sign, so this restores the usual direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            PushPointer(world, PointerEvent::Type::Wheel, 0,
                        FromWindow(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)), steps);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleTouch(e.tfinger, world); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_LSHIFT) world.Service<Input>().SetLeftShift(e.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

// Losing focus is only reported; minimising is what pauses.
void SdlEventMapper::HandleWindow(const SDL_WindowEvent& e, World& world) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true, world); break;
        case SDL_WINDOWEVENT_RESTORED: SetPaused(false, world); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: world.SendAppEvent(AppEvent::FocusLost); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: world.SendAppEvent(AppEvent::FocusGained); break;
        case SDL_WINDOWEVENT_CLOSE: SendQuit(world); break;
        default: break;
    }
}

// A finger keeps the id given at its press until it lifts. Motion or release of an unknown finger
// is dropped, so neither reaches the game without a press.
void SdlEventMapper::HandleTouch(const SDL_TouchFingerEvent& e, World& world) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 at = FromTouch(e.x, e.y);
    auto it = fingers_.find(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        // A second press of a finger already down would give it a new id and leave the old one
        // unreleased.
        if (it != fingers_.end()) return;
        int id = LowestFreeFinger();
        fingers_[e.fingerId] = id;
        PushPointer(world, PointerEvent::Type::Press, id, at);
        return;
    }
    if (it == fingers_.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        PushPointer(world, PointerEvent::Type::Move, it->second, at);
        return;
    }
    PushPointer(world, PointerEvent::Type::Release, it->second, at);
    // The id is free from here on, so the next finger may take it.
    fingers_.erase(it);
}

bool SdlEventMapper::FingerInUse(int id) const {
    for (const auto& [sdlId, ours] : fingers_)
        if (ours == id) return true;
    return false;
}

// With the mouse down and a finger on 1, the next finger gets 2; once the first lifts, 1 is given
// out again. The search ends because finitely many ids are held.
int SdlEventMapper::LowestFreeFinger() const {
    for (int id = mouseDown_ ? 1 : 0;; ++id)
        if (!FingerInUse(id)) return id;
}

void SdlEventMapper::SetPaused(bool paused, World& world) {
    // Minimising and going to the background may both ask for a pause, yet the game hears one.
    // After a quit neither pause nor resume is sent.
    if (paused == paused_ || quitSent_) return;
    paused_ = paused;
    world.SendAppEvent(paused ? AppEvent::Pause : AppEvent::Resume);
}

// Closing the last window can bring both a close event and SDL_QUIT; the second is ignored.
void SdlEventMapper::SendQuit(World& world) {
    if (quitSent_) return;
    // The game saves on pause; closing the window must take that path before quitting.
    SetPaused(true, world);
    // Set after the pause, because SetPaused does nothing once this is true.
    quitSent_ = true;
    world.SendAppEvent(AppEvent::Quit);
}

}  // namespace eng
