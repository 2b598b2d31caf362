// The timed events file through the manager's own load, as the scene makes it at start: any text
// is read, or kept aside with the scene's list starting anew; nothing crashes, and the file the
// manager writes back reads to itself.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/static_registry.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/json.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/foundation/timed_events_manager.h"
#include "scratch_folder.h"

namespace {

constexpr const char* kFile = "/TimeEvents";

int KeptAside(const fuzz::Scratch_Folder& folder) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        n += e.path().filename().string().rfind("TimeEvents.damaged-", 0) == 0 ? 1 : 0;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch_Folder folder("timed_events");
    static const bool clock = (eng::WallClock::Install(std::make_shared<eng::TestClock>()), true);
    (void)clock;
    folder.Clear();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    folder.Put("TimeEvents", input);
    game::TimedEventsSave direct;
    const bool readable = static_cast<bool>(eng::json::ReadOverwrite(input, direct));

    eng::StaticRegistry::ResetAll();
    {
        eng::World world;
        auto& manager = world.CreateEntity("Timed").AddComponent<game::TimedEventsManager>();  // loads
        if (readable && (KeptAside(folder) != 0 || manager.timedEvents.allEvents.size() != direct.allEvents.size()))
            fuzz::Broken("a readable events file was not taken as it stands");
        if (!readable && (KeptAside(folder) != 1 || !manager.timedEvents.allEvents.empty()))
            fuzz::Broken("a damaged events file was not kept aside with the list starting anew");
        manager.SaveTimedEvents();
        const std::string text = folder.files().ReadText(kFile).value_or("");
        game::TimedEventsSave again;
        if (!eng::json::ReadOverwrite(text, again) || eng::json::Write(again) != text)
            fuzz::Broken("the written events do not read back to themselves");
    }
    eng::StaticRegistry::ResetAll();
    return 0;
}
