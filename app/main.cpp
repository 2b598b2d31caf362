#include <iostream>

#include "app/options.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/core/static_registry.h"
#include "engine/platform/data_folder.h"
#include "game/scenes/scenes.h"
#include "game/tools/generate_map_command.h"

namespace {

int RunHeadless(const app::Options& opt) {
    eng::World world;
    game::RegisterScenes(world);
    world.scenes().Load(0);
    eng::HeadlessRunner runner(world);
    // The scene switch happens at the end of the first frame.
    runner.StepFrames(1);
    if (opt.frames) runner.StepFrames(*opt.frames);
    if (opt.simulate) runner.RunSeconds(*opt.simulate);
    world.SendAppEvent(eng::AppEvent::Quit);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
    if (opt.generateMapWorld)
        return game::RunGenerateMap({*opt.generateMapWorld, *opt.seed, opt.out, VILLAGE_CONTENT_DIR}, std::cerr);
    if (opt.headless) {
        std::string error = eng::DataFolder::Init(opt.dataDir);
        if (!error.empty()) {
            std::cerr << "village: " << error << "\n";
            return 2;
        }
        return RunHeadless(opt);
    }
    std::cerr << "village: the desktop build is not there yet; run with --headless\n";
    return 1;
}
