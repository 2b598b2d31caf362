#include <csignal>
#include <iostream>

#include "app/content_folder.h"
#include "app/demo/demo_scene.h"
#include "app/offset_clock.h"
#include "app/options.h"
#include "app/window_size.h"
#include "engine/audio/audio.h"
#include "engine/audio/recorder_audio_device.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/core/static_registry.h"
#include "engine/platform/content.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/prefs.h"
#include "game/foundation/design_data.h"
#include "game/scenes/scenes.h"
#include "game/tools/bake_nav_tiles_command.h"
#include "game/tools/design_import.h"
#include "game/tools/generate_map_command.h"
#include "game/tools/map_tool_command.h"
#include "game/world/world_content_check.h"
#ifdef VILLAGE_WITH_SDL
#include "engine/backends/sdl/sdl_app.h"
#endif

namespace {

// The first scene is built at the end of the first frame.
std::shared_ptr<game::Game_Session> LoadFirstScene(eng::World& world, const app::Options& opt,
                                                   std::shared_ptr<game::Design_Data> design,
                                                   std::shared_ptr<game::Read_World_Layouts> layouts) {
    auto session = std::make_shared<game::Game_Session>();
    session->skipTermsGate = opt.headless;
    session->isDebugFlag = opt.debug;
    if (opt.autoplay) session->autoplaySeed = opt.seed.value_or(1);
    session->autoplayStays = opt.stay;
    session->isAutoOrderFlag = opt.autoOrder || opt.autoplay;
    session->design = std::move(design);
    session->readLayouts = std::move(layouts);
    game::RegisterScenes(world, session);
    demo::RegisterDemoScene(world);
    if (opt.demo) world.scenes().Load(demo::kDemoSceneName);
    else world.scenes().Load(0);
    return session;
}

// A run whose last save could not be written ends in failure: the player's progress is not on disk.
int ExitStatus(const game::Game_Session& session, int status) {
    return status == 0 && !session.save->mainSaveError.empty() ? 1 : status;
}

int RunHeadless(const app::Options& opt, std::shared_ptr<game::Design_Data> design,
                std::shared_ptr<game::Read_World_Layouts> layouts) {
    eng::World world;
    // Nobody reads what a headless game played: its records would only hold memory.
    if (eng::RecorderAudioDevice* recorder = world.Service<eng::Audio>().recorder()) recorder->Keep(0);
    auto session = LoadFirstScene(world, opt, std::move(design), std::move(layouts));
    eng::HeadlessRunner runner(world);
    runner.StepFrames(1);
    if (opt.frames) runner.StepFrames(*opt.frames);
    if (opt.simulate) runner.RunSeconds(*opt.simulate);
    world.SendAppEvent(eng::AppEvent::Quit);
    return ExitStatus(*session, 0);
}

#ifdef VILLAGE_WITH_SDL
int RunDesktop(const app::Options& opt, std::shared_ptr<game::Design_Data> design,
               std::shared_ptr<game::Read_World_Layouts> layouts) {
    eng::SdlApp sdl;
    eng::SdlAppConfig config;
    // A picture to compare is taken at the reference size; --window pins any other.
    std::optional<app::Window_Size> pinned;
    if (opt.windowWidth && opt.windowHeight)
        pinned = app::Window_Size{*opt.windowWidth, *opt.windowHeight};
    else if (!opt.screenshot.empty())
        pinned = app::kScreenshotWindow;
    config.sizeForDisplay = [&pinned](int displayWidth, int displayHeight, int& width, int& height) {
        const app::Window_Size size =
            app::ChooseWindowSize(pinned, eng::Prefs::Current(), displayWidth, displayHeight);
        width = size.width;
        height = size.height;
    };
    std::string error = sdl.Open(config);
    if (!error.empty()) {
        std::cerr << "village: " << error << "\n(run with --headless where there is no display)\n";
        return 1;
    }
    // Declared after the window: the world's sound device closes before SDL stops.
    eng::World world;
    auto session = LoadFirstScene(world, opt, std::move(design), std::move(layouts));
    eng::SdlRunLimits limits;
    // Counted as headless counts them: the scene's first frame, then N more.
    if (opt.frames) limits.frames = 1 + *opt.frames;
    limits.seconds = opt.simulate;
    limits.screenshot = opt.screenshot;
    return ExitStatus(*session, sdl.Run(world, limits));
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit must fail the write (EFBIG), as a full disk does, so the save says so and
    // keeps the old file; by default the signal would end the game with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
    eng::DataFolder::SetAppName("village");
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "village: " << parsed.error << "\n" << app::UsageText();
        return 2;
    }
    const app::Options& opt = parsed.options;
    if (opt.help) {
        std::cout << app::UsageText();
        return 0;
    }
    const app::Content_Folder_Result content = app::FindContentFolder(opt.contentDir, app::ExecutableFolder(argv[0]));
    if (!content.error.empty()) {
        std::cerr << "village: " << content.error << "\n";
        return 2;
    }
    eng::Content::SetFolder(content.folder);
    if (opt.generateMapWorld)
        return game::RunGenerateMap({*opt.generateMapWorld, *opt.seed, opt.out, eng::Content::Folder()}, std::cerr);
    if (!opt.mapTool.empty())
        return game::RunMapTool({opt.mapTool, opt.layout, opt.zone, opt.out, eng::Content::Folder()}, std::cout,
                                std::cerr);
    if (opt.bakeNavTiles) return game::RunBakeNavTiles(eng::Content::Path("worlds"), std::cerr);
    if (opt.importDesign || opt.exportDesign) {
        const game::Design_Import_Paths paths{opt.sheetsDir.empty() ? eng::Content::Path("sheets") : opt.sheetsDir,
                                              eng::Content::Path("design")};
        return opt.importDesign ? game::RunImportDesign(paths, std::cout, std::cerr)
                                : game::RunExportDesign(paths, std::cout, std::cerr);
    }
#ifdef VILLAGE_WITH_SDL
    if (!opt.headless) eng::DataFolder::SetPlatformDefault(eng::SdlApp::PrefPath("village"));
#endif
    std::string error = eng::DataFolder::Init(opt.dataDir);
    if (!error.empty()) {
        std::cerr << "village: " << error << "\n";
        return 2;
    }
    // The game does not start on half its data.
    std::shared_ptr<game::Design_Data> design = game::Design_Data::Load(game::Design_Data::DefaultFolder(), error);
    // The layouts the check reads are the ones the start builds from.
    auto layouts = std::make_shared<game::Read_World_Layouts>();
    if (design) error = game::CheckWorldContent(eng::Content::Folder(), *design->game_Database, layouts.get());
    if (!design || !error.empty()) {
        std::cerr << "village: " << error << "\n";
        return 1;
    }
    // A switch the game keeps in memory; the design assets on disk are not touched.
    // --autoplay plays over automatic ordering.
    if (opt.autoOrder || opt.autoplay) design->game_Settings->gameSettingData.isAutomaticOrder = true;
    if (opt.clockOffset != 0) eng::WallClock::Install(std::make_shared<app::Offset_Clock>(opt.clockOffset));
    if (opt.headless) return RunHeadless(opt, std::move(design), std::move(layouts));
#ifdef VILLAGE_WITH_SDL
    return RunDesktop(opt, std::move(design), std::move(layouts));
#else
    std::cerr << "village: this build has no window; run with --headless\n";
    return 1;
#endif
}
