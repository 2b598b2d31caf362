/*
 * Probes candidate folders for a design directory and hands back either the folder or a message
 * for the user, one of the two being empty.
 */
#include "app/content_folder.h"

#include <filesystem>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

bool HoldsContent(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "design", ec);
}

}  // namespace

Content_Folder_Result FindContentFolder(const std::string& given, const std::string& exeDir) {
    if (!given.empty()) {
        // An explicit folder is final: if it fails, the folders beside the executable are not
        // tried, so a mistyped path cannot silently run on other data.
        if (HoldsContent(given)) return {given, ""};
        return {"", "--content " + given + " is not a content folder (it has no design/ folder)"};
    }
    if (!exeDir.empty()) {
        const fs::path exe(exeDir);
        for (const fs::path& dir : {exe / "content", exe / ".." / "share" / "village" / "content"}) {
            // Folds the ".." as text, so /opt/bin/../share/village/content is returned as
            // /opt/share/village/content.
            if (HoldsContent(dir)) return {dir.lexically_normal().string(), ""};
        }
    }
    return {"", "no content folder beside the executable (" + exeDir +
                    "/content) nor in the installed data folder (share/village/content); give one with --content DIR"};
}

std::string ExecutableFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // A successful call clears ec, so the check below judges whichever attempt came last.
    if (ec && argv0) self = fs::absolute(argv0, ec);
    if (ec || self.empty()) return "";
    return self.parent_path().string();
}

}  // namespace app
