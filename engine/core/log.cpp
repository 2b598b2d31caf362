/*
 * Strips colour tags from each message and hands it to the installed sink, or else to standard
 * error. The sink replaces the console rather than adding to it, and the console switch governs
 * Write but not Alert.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {
namespace {
// An empty function tests false, which is how Write and Alert know that no sink is installed.
Log::Sink g_sink;
#ifdef VILLAGE_DEBUG_BUILD
bool g_console = true;
#else
bool g_console = false;
#endif
}  // namespace

void Log::SetSink(Sink sink) { g_sink = std::move(sink); }
void Log::SetConsoleEnabled(bool enabled) { g_console = enabled; }

std::string Log::StripColorTags(std::string_view m) {
    std::string out;
    out.reserve(m.size());
    for (size_t i = 0; i < m.size();) {
        if (m.compare(i, 7, "<color=") == 0) {
            size_t end = m.find('>', i);
            // An opening tag with no '>' after it is kept as plain text.
            if (end != std::string_view::npos) {
                i = end + 1;
                continue;
            }
        }
        if (m.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        out.push_back(m[i++]);
    }
    return out;
}

void Log::Alert(std::string_view message) {
    std::string text = StripColorTags(message);
    if (g_sink) {
        g_sink(LogLevel::Error, text);
        return;
    }
    std::fprintf(stderr, "error: %s\n", text.c_str());
}

void Log::Write(LogLevel level, std::string_view message) {
    std::string text = StripColorTags(message);
    // Checked before the console switch, so a sink receives lines even when the console is off.
    if (g_sink) {
        g_sink(level, text);
        return;
    }
    if (!g_console) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

}  // namespace eng
