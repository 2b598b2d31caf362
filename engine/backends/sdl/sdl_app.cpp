#include "engine/backends/sdl/sdl_app.h"

#include <algorithm>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/backends/sdl/frame_pacer.h"
#include "engine/backends/sdl/sdl_audio_device.h"
#include "engine/backends/sdl/sdl_event_mapper.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_link_opener.h"
#include "engine/backends/sdl/sdl_painter.h"
#include "engine/backends/sdl/sdl_screenshot.h"
#include "engine/backends/sdl/sdl_sub_buffer.h"
#include "engine/core/log.h"
#include "engine/platform/haptics.h"
#include "engine/platform/links.h"
#include "engine/render/draw_damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/text_metrics.h"

namespace eng {

struct SdlApp::Impl {
    bool sdlStarted = false;
    bool ttfStarted = false;
    SdlWindowPtr window;
    SdlRendererPtr renderer;
    std::optional<SdlPainter> painter;
    SdlEventMapper events;
    bool vsync = false;  // the renderer waits for the display on present
    // The software renderer draws on the window's own pixels, which stay between frames: only
    // the changed parts are drawn and sent to the display.
    bool keepsWindowPixels = false;
    bool mustRedraw = true;  // the window lost its picture (shown, exposed, resized)
    // The picture kept between frames, where only what changed is drawn again: a back buffer
    // keeps nothing after a present. Null where the renderer has no targets (drawn whole).
    SdlTexturePtr canvas;
    int canvasWidth = 0, canvasHeight = 0;
    DrawDamage damage;
    std::optional<SdlSubBuffer> subBuffer;
    FramePacer pacer;
    double drawnShare = 0;  // of the screen, by the last frame

    ~Impl() {
        Links::SetOpener({});
        Haptics::SetPlayer({});
        TextMetrics::Install({}, {});
        painter.reset();
        canvas.reset();
        renderer.reset();
        window.reset();
        if (ttfStarted) TTF_Quit();
        if (sdlStarted) SDL_Quit();
    }

    std::string CreateRenderer();
    void SyncSizes(World& world);
    void PumpEvents(World& world);
    int Loop(World& world, const SdlRunLimits& limits);
    // Draws and presents the frame unless it is the picture already on screen; true if drawn.
    // Only the parts that changed are drawn again, on the canvas.
    bool Present(World& world, bool force, const std::string& screenshot, std::string& error);
    // Copies the canvas's parts to the back buffer, which keeps the picture, and sends only those.
    void SendParts(SDL_Texture* canvas, const std::vector<Rect>& parts, int height,
                   const std::string& screenshot, std::string& error);
    // Draws the parts on the window's kept pixels and sends only those to the display.
    void PresentParts(World& world, const std::vector<Rect>& parts, int height, const std::string& screenshot,
                      std::string& error);
    // The canvas at the output's size (made again, and so all new, when the size changes).
    SDL_Texture* Canvas(int width, int height);
};

SdlApp::SdlApp() : impl_(std::make_unique<Impl>()) {}
SdlApp::~SdlApp() = default;

std::string SdlApp::PrefPath(const std::string& appName) {
    char* path = SDL_GetPrefPath("", appName.c_str());
    if (!path) return "";
    std::string out(path);
    SDL_free(path);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

std::string SdlApp::Open(const SdlAppConfig& config) {
    // One click is one tap: no touches made from the mouse, no mouse made from touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return std::string("cannot start SDL: ") + SDL_GetError();
    impl_->sdlStarted = true;
    if (TTF_Init() != 0)
        Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    else
        impl_->ttfStarted = true;

    int width = config.width, height = config.height;
    SDL_Rect usable{};
    if (config.sizeForDisplay) {
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            config.sizeForDisplay(usable.w, usable.h, width, height);
        else
            Log::Warning(std::string("Cannot read the display's size (") + SDL_GetError() +
                         "), the window keeps its own");
    }
    impl_->window.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!impl_->window) return std::string("cannot open the window: ") + SDL_GetError();
    std::string error = impl_->CreateRenderer();
    if (!error.empty()) return error;
    impl_->painter.emplace(impl_->renderer.get());
    // The interface lays text out with the font's measures once the font opens.
    if (impl_->ttfStarted && impl_->painter->texts().LineHeight(36) > 0) {
        SdlTextCache& texts = impl_->painter->texts();
        TextMetrics::Install(
            [&texts](std::string_view s, float size, bool bold) { return texts.Width(s, size, bold); },
            [&texts](float size) { return texts.LineHeight(size); });
    }
    // A desktop has no motor under the finger: the pulse is taken and nothing is felt.
    Haptics::SetPlayer([](Haptics::Pulse) {});
    Links::SetOpener([](const std::string& url) {
        std::string why;
        if (OpenLinkOnDesktop(url, why)) return true;
        Log::Warning("Cannot open the link '" + url + "': " + why);
        return false;
    });
    return "";
}

namespace {

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The player's hand (or the window coming back): the frame rate goes up at once.
bool IsInput(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_WINDOWEVENT:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string SdlApp::Impl::CreateRenderer() {
    // Honour SDL_RENDER_DRIVER when set; otherwise the best driver, then software (Xvfb, CI).
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The window's pixels in plain memory, sent to the display in parts (not through a GL).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) return std::string("cannot create a renderer: ") + SDL_GetError();
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(renderer.get(), &info) == 0;
    subBuffer.emplace(window.get(), renderer.get());
    // Parts sent without a swap wait for no display.
    vsync = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !subBuffer->ready();
    keepsWindowPixels = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return "";
}

void SdlApp::Impl::SyncSizes(World& world) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window.get(), &ww, &wh);
    SDL_GetRendererOutputSize(renderer.get(), &dw, &dh);
    events.SetSizes(ww, wh, dw, dh);
    world.Service<Screen>().SetSize(dw, dh);
}

void SdlApp::Impl::PumpEvents(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncSizes(world);
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
             e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESTORED))
            mustRedraw = true;
        // A driver may lose what its targets held.
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) mustRedraw = true;
        if (IsInput(e)) pacer.Input(Seconds());
        events.Handle(e, world);
    }
}

int SdlApp::Run(World& world, const SdlRunLimits& limits) {
    if (!impl_->renderer) {
        Log::Error("The window is not open");
        return 1;
    }
    // The world owns the device, so it closes the sound before SDL stops.
    if (auto device = SdlAudioDevice::Open()) world.Service<Audio>().SetDevice(std::move(device));
    return impl_->Loop(world, limits);
}

int SdlApp::Impl::Loop(World& world, const SdlRunLimits& limits) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    std::int64_t frames = 0;
    double frameTime = 0;
    bool pauseDelivered = false;
    SyncSizes(world);
    world.Service<DrawList>();  // the window shows every frame, so every frame is drawn
    while (!world.quitRequested()) {
        PumpEvents(world);
        if (world.quitRequested()) break;
        if (events.paused() && pauseDelivered) {
            // Minimised: no frames, as a phone suspends the app; the pause has reached the game.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double real = (now - last) / freq;
        last = now;
        const float dt = std::min(static_cast<float>(real), kMaxFrameSeconds);
        world.Tick(dt, real);
        pauseDelivered = events.paused();
        ++frames;
        frameTime += dt;
        const bool done =
            (limits.frames && frames >= *limits.frames) || (limits.seconds && frameTime >= *limits.seconds);
        std::string error;
        const bool drew = Present(world, done, done ? limits.screenshot : std::string(), error);
        if (!error.empty()) {
            Log::Error("Screenshot failed: " + error);
            world.SendAppEvent(AppEvent::Quit);
            return 1;
        }
        if (done) {
            world.SendAppEvent(AppEvent::Quit);
            break;
        }
        // Paced to the display while anything moves: a present with vsync has waited for it;
        // otherwise (software drawing, a kept frame, an idle village) wait out the frame's
        // length, woken at once by input. A run of counted frames keeps the full rate, as its
        // frames stand for time.
        const double spent = (SDL_GetPerformanceCounter() - now) / freq;
        const double length = limits.frames ? kTargetFrameSeconds : pacer.Interval(Seconds(), drawnShare);
        const bool displayWaited = drew && vsync && length <= kTargetFrameSeconds;
        if (!displayWaited && spent < length)
            SDL_WaitEventTimeout(nullptr, static_cast<int>((length - spent) * 1000.0));
    }
    return 0;
}

bool SdlApp::Impl::Present(World& world, bool force, const std::string& screenshot, std::string& error) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    SDL_Texture* target = keepsWindowPixels ? nullptr : Canvas(width, height);
    if (force || mustRedraw || !(target || keepsWindowPixels)) damage.Forget();
    std::vector<Rect> changed = damage.Update(world.Service<DrawList>(), width, height);
    drawnShare = 0;
    for (const Rect& r : changed) drawnShare += r.width * r.height / (static_cast<double>(width) * height);
    if (changed.empty()) return false;
    if (keepsWindowPixels) {
        PresentParts(world, changed, height, screenshot, error);
        return true;
    }
    if (target && SDL_SetRenderTarget(renderer.get(), target) == 0) {
        painter->Draw(world, changed);
        SDL_SetRenderTarget(renderer.get(), nullptr);
        if (subBuffer->ready()) {
            SendParts(target, changed, height, screenshot, error);
            return true;
        }
        SDL_RenderCopy(renderer.get(), target, nullptr, nullptr);
    } else {
        damage.Forget();
        painter->Draw(world);
    }
    if (!screenshot.empty()) error = WriteScreenshot(renderer.get(), screenshot);
    SDL_RenderPresent(renderer.get());
    mustRedraw = false;
    return true;
}

namespace {

SDL_Rect TopDown(const Rect& r, int height) {
    return {static_cast<int>(r.x), height - static_cast<int>(r.y + r.height), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

}  // namespace

void SdlApp::Impl::SendParts(SDL_Texture* canvas, const std::vector<Rect>& parts, int height,
                             const std::string& screenshot, std::string& error) {
    for (const Rect& r : parts) {
        const SDL_Rect part = TopDown(r, height);
        SDL_RenderCopy(renderer.get(), canvas, &part, &part);
    }
    if (!screenshot.empty()) error = WriteScreenshot(renderer.get(), screenshot);
    SDL_RenderFlush(renderer.get());
    subBuffer->Send(parts);
    mustRedraw = false;
}

void SdlApp::Impl::PresentParts(World& world, const std::vector<Rect>& parts, int height,
                                const std::string& screenshot, std::string& error) {
    painter->Draw(world, parts);
    if (!screenshot.empty()) error = WriteScreenshot(renderer.get(), screenshot);
    SDL_RenderFlush(renderer.get());
    std::vector<SDL_Rect> rects;
    for (const Rect& r : parts) rects.push_back(TopDown(r, height));
    if (SDL_UpdateWindowSurfaceRects(window.get(), rects.data(), static_cast<int>(rects.size())) == 0) {
        mustRedraw = false;
        return;
    }
    // The window's pixels went (a new size): the next frame is drawn whole.
    SDL_RenderPresent(renderer.get());
    mustRedraw = true;
}

SDL_Texture* SdlApp::Impl::Canvas(int width, int height) {
    if (width <= 0 || height <= 0 || !SDL_RenderTargetSupported(renderer.get())) return nullptr;
    if (canvas && canvasWidth == width && canvasHeight == height) return canvas.get();
    canvas.reset(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!canvas) return nullptr;
    // Copied pixel for pixel onto the window, drawn over nothing.
    SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
    canvasWidth = width;
    canvasHeight = height;
    damage.Forget();
    return canvas.get();
}

}  // namespace eng
