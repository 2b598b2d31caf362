#pragma once
// How long the window's next frame may wait: the display's rate while the player acts or much of
// the screen moves, a slower one while the village only breathes (a few workers, a flag), and a
// slow tick when nothing was drawn at all. An input event ends any wait at once (the loop waits
// on the event queue), so a tap never waits for the slow rate, and game time stays real time.
namespace eng {

class FramePacer {
  public:
    static constexpr double kActiveSeconds = 1.0 / 60.0;
    static constexpr double kIdleSeconds = 1.0 / 30.0;
    static constexpr double kStillSeconds = 1.0 / 10.0;
    // The full rate lasts this long after the last input (a fling's momentum, a panel opening).
    static constexpr double kCalmAfterSeconds = 2.0;
    // A frame that redraws this share of the screen or more is moving (a glide, a zoom, a panel);
    // workers walking about redraw far less.
    static constexpr double kMovingShare = 0.25;

    // An input event arrived at this time (seconds on any steady clock).
    void Input(double now) { lastInput_ = now; }
    // The frame's length after one that redrew this share of the screen (0: nothing drawn).
    double Interval(double now, double drawnShare) const;

  private:
    double lastInput_ = -kCalmAfterSeconds;
};

}  // namespace eng
