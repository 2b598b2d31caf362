#pragma once
// The desktop app: one resizable SDL window whose drawable size is the world's Screen, a frame
// loop on real time (a stalled frame counts as at most kMaxFrameSeconds; real time stays real),
// SDL events mapped to app and pointer events, and the DrawList painted after each frame.
// Links open through SDL_OpenURL while the app is open; Run installs SDL2_mixer sound in the
// world, so the world must go before the SdlApp does. This header stays free of SDL.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {

class World;

struct SdlAppConfig {
    std::string title = "Village";
    int width = 540;
    int height = 960;
    // When set, asked once the display is known, with its usable size in pixels: it writes the
    // window's width and height (which start as above). Unasked when the display cannot be read.
    std::function<void(int displayWidth, int displayHeight, int& width, int& height)> sizeForDisplay;
};

struct SdlRunLimits {
    std::optional<std::int64_t> frames;  // stop after this many frames
    std::optional<double> seconds;       // stop after this much frame time
    std::string screenshot;              // PNG of the last frame's picture, written before quitting
};

class SdlApp {
public:
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
    static constexpr double kTargetFrameSeconds = 1.0 / 60.0;

    SdlApp();
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // The per-user folder for saves and settings (SDL_GetPrefPath); empty when unknown.
    static std::string PrefPath(const std::string& appName);

    // Opens the window and its renderer. Error text, empty when ready.
    std::string Open(const SdlAppConfig& config);
    // Runs frames until the window closes or a limit is reached. Returns the exit code.
    int Run(World& world, const SdlRunLimits& limits = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
