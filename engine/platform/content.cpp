#include "engine/platform/content.h"

namespace eng {
namespace {

// Function-local, so a program may set it from a static initialiser.
std::string& FolderValue() {
    static std::string folder;
    return folder;
}

}  // namespace

void Content::SetFolder(std::string folder) { FolderValue() = std::move(folder); }

const std::string& Content::Folder() { return FolderValue(); }

std::string Content::Path(std::string_view relative) { return FolderValue() + "/" + std::string(relative); }

}  // namespace eng
