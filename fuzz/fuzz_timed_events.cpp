// The timed events file as a record: any text reads or is refused, never crashes, and what was
// read writes a text that reads back to itself.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/json.h"
#include "game/foundation/timed_events_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (eng::Log::SetSink([](eng::LogLevel, const std::string&) {}), true);
    (void)quiet;
    game::TimedEventsSave events;
    if (!eng::json::ReadOverwrite(std::string_view(reinterpret_cast<const char*>(data), size), events)) return 0;
    const std::string text = eng::json::Write(events);
    game::TimedEventsSave again;
    if (!eng::json::ReadOverwrite(text, again) || eng::json::Write(again) != text)
        std::abort();  // the written events do not read back to themselves
    return 0;
}
