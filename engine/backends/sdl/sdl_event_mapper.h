#pragma once
// Turns SDL events into the world's app events and pointer events. The mouse is finger 0 (left
// button only); real touches get the lowest free finger id. SDL's synthetic mouse-from-touch and
// touch-from-mouse events are dropped, so one click or one touch is one tap.
#include <SDL.h>

#include <map>

#include "engine/core/math.h"

namespace eng {

class World;

class SdlEventMapper {
public:
    // Window size in points and drawable size in pixels; they differ on high-density screens.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    void Handle(const SDL_Event& e, World& world);

    // Minimised (or sent to the background): the world has been told Pause and not yet Resume.
    bool paused() const { return paused_; }
    bool quitSent() const { return quitSent_; }

    // Window point (top-left origin) to screen pixels (bottom-left origin).
    Vec2 FromWindow(float x, float y) const;
    // Normalised touch position (0..1 from the top-left) to screen pixels.
    Vec2 FromTouch(float x, float y) const;

private:
    void HandleWindow(const SDL_WindowEvent& e, World& world);
    void HandleTouch(const SDL_TouchFingerEvent& e, World& world);
    void SetPaused(bool paused, World& world);
    void SendQuit(World& world);
    bool FingerInUse(int id) const;
    int LowestFreeFinger() const;

    int windowWidth_ = 1, windowHeight_ = 1;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    bool mouseDown_ = false;
    bool paused_ = false;
    bool quitSent_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace eng
