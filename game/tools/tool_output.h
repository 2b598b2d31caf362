#pragma once
// How the developer tools write their results: only to a new name or over a regular file (a link
// or a device named by mistake is not replaced), and written beside the target and renamed over
// it, so a failed run never leaves half a file, nor its temporary file.
#include <string>

namespace game {

// Empty when written; otherwise why not.
std::string WriteToolOutput(const std::string& path, const std::string& text);

}  // namespace game
