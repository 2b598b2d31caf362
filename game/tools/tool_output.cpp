/*
 * Writes a tool's text result to disk once the target has passed a check of its file type. Both
 * steps report trouble as text, and empty text means success.
 */
#include "game/tools/tool_output.h"

#include <filesystem>

#include "engine/platform/files.h"

namespace game {
namespace {

std::string RefusedOutput(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself and not at what it points to, so a link to a regular
    // file is refused too.
    const std::filesystem::file_status st = std::filesystem::symlink_status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return ec.message();
    if (st.type() == std::filesystem::file_type::not_found ||
        st.type() == std::filesystem::file_type::regular)
        return {};
    return "it is not a regular file; give a new name or a file to replace";
}

}  // namespace

std::string WriteToolOutput(const std::string& path, const std::string& text) {
    if (std::string refused = RefusedOutput(path); !refused.empty()) return refused;
    const std::filesystem::path p(path);
    // The folder is opened first and then given the bare name: out/a.json becomes folder out and
    // /a.json, while a.json alone uses the current folder.
    eng::Files folder(p.has_parent_path() ? p.parent_path().string() : ".");
    return folder.WriteText("/" + p.filename().string(), text) ? std::string() : folder.lastError();
}

}  // namespace game
