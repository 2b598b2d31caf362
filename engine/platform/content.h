#pragma once
// The folder of the game's content (art, sounds, design data, worlds), handed in by the program
// at start: the app, and the test and benchmark programs. Engine defaults (the atlas, the sounds
// folder) are read from it; it stays empty until set.
#include <string>
#include <string_view>

namespace eng {

class Content {
public:
    static void SetFolder(std::string folder);
    static const std::string& Folder();
    // Folder() + "/" + relative, such as Path("art/atlas.json").
    static std::string Path(std::string_view relative);
};

}  // namespace eng
