#pragma once
// Diagnostics with the game's own message texts. Rich-text colour tags (<color=...>, </color>)
// are stripped on the console. Quiet in release builds unless a sink is installed (tests).
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // An error the player must hear of: on standard error in every build, release too (and to
    // the sink, as an error, when one is installed).
    static void Alert(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Tests capture lines here; an empty function restores the console.
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static void SetSink(Sink sink);
    // Console output on or off (on in development builds, off in release).
    static void SetConsoleEnabled(bool enabled);
    static std::string StripColorTags(std::string_view message);
};

}  // namespace eng
