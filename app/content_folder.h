#pragma once
// Where the game's content folder is: given with --content, else beside the executable (a build
// folder links it there), else in the installed data folder (bin/../share/village/content).
#include <string>

namespace app {

struct Content_Folder_Result {
    std::string folder;  // empty on failure
    std::string error;
};

// exeDir is the executable's folder ("" when unknown). A folder counts when it holds design/.
Content_Folder_Result FindContentFolder(const std::string& given, const std::string& exeDir);
// The running executable's folder, or "" when the system does not say.
std::string ExecutableFolder(const char* argv0);

}  // namespace app
