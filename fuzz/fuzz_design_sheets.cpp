// The design import from the designer's sheets: the input is one CSV sheet that replaces its
// namesake in a copy of the shipped sheets (the sheet whose header line it starts with, the input's
// length choosing among sheets of one header; else its first byte picks one), so the shipped
// sheets are the seeds. Whatever the sheet holds, the import refuses it with a message or stages
// design data that the game's own loader takes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/content.h"
#include "engine/platform/files.h"
#include "engine/platform/sheet_feed.h"
#include "game/foundation/design_data.h"
#include "game/tools/design_import.h"
#include "game/tools/gdd/api.h"
#include "game/tools/gdd/sync_error.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

const std::string kShippedSheets = std::string(VILLAGE_CONTENT_DIR) + "/sheets/draum";

struct Shipped_Sheet {
    std::string file, headerLine;
};

std::vector<Shipped_Sheet> ShippedSheets() {
    std::vector<Shipped_Sheet> out;
    for (const auto& e : fs::directory_iterator(kShippedSheets)) {
        const std::string text = eng::Files(kShippedSheets).ReadText("/" + e.path().filename().string()).value_or("");
        out.push_back({e.path().filename().string(), text.substr(0, text.find('\n'))});
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
    return out;
}

const std::string& SheetFor(const std::vector<Shipped_Sheet>& sheets, std::string_view input) {
    const std::string_view header = input.substr(0, input.find('\n'));
    std::vector<const Shipped_Sheet*> same;
    for (const Shipped_Sheet& s : sheets)
        if (s.headerLine == header) same.push_back(&s);
    if (!same.empty()) return same[input.size() % same.size()]->file;
    return sheets[(input.empty() ? 0 : static_cast<unsigned char>(input[0])) % sheets.size()].file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch_Folder folder("sheets");
    static const std::vector<Shipped_Sheet> sheets = ShippedSheets();
    static game::Design_Set current;
    // The program names the content folder, as the game's own does at start.
    static const bool loaded = [] {
        eng::Content::SetFolder(VILLAGE_CONTENT_DIR);
        std::string error;
        if (!game::Design_Set::Load(game::Design_Data::DefaultFolder(), current, error))
            fuzz::Broken("the shipped design data does not load");
        return true;
    }();
    (void)loaded;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    folder.Clear();
    const fs::path sheetsFolder = fs::path(folder.path()) / "sheets";
    const fs::path designFolder = fs::path(folder.path()) / "design";
    fs::create_directories(sheetsFolder);
    fs::copy(kShippedSheets, sheetsFolder);
    folder.Put("sheets/" + SheetFor(sheets, input), input);

    const eng::FolderSheetFeed feed(sheetsFolder.string());
    game::Design_Import_Outcome outcome;
    try {
        outcome = game::Design_Import::Stage(current, Wrenlow::Gdd::API::ReadAll(feed), nullptr);
    } catch (const Wrenlow::Gdd::Sync_Error& e) {
        outcome.error = e.what();
    }
    if (!outcome.ok) {
        if (outcome.error.empty()) fuzz::Broken("the import refused the sheets without a message");
        return 0;
    }
    // What the import would write is what the next start loads.
    fs::create_directories(designFolder);
    fs::copy(game::Design_Data::DefaultFolder(), designFolder);
    std::string error;
    if (!game::Design_Set::Write(designFolder.string(), outcome.texts, error)) fuzz::Broken("the staged assets cannot be written");
    if (!game::Design_Data::Load(designFolder.string(), error)) {
        std::fprintf(stderr, "fuzz: %s\n", error.c_str());
        fuzz::Broken("the import staged design data the game refuses");
    }
    return 0;
}
