// The save's reader against the library's tree: any text is accepted or refused by the tape as by
// eng::json::Parse, with the same error, the fast path builds the tape the library's own parser
// builds, and a save read from the tape writes the text of the save read from the tree.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/json.h"
#include "engine/platform/json_tape.h"
#include "game/foundation/save.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (eng::Log::SetSink([](eng::LogLevel, const std::string&) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::Json tree;
    const eng::json::ReadStatus byTree = eng::json::Parse(text, tree);
    eng::json::Tape fast, slow;
    const eng::json::ReadStatus byTape = fast.Parse(text);
    const eng::json::ReadStatus byLibrary = slow.ParseByLibrary(text);
    if (byTape.ok != byTree.ok || byTape.error != byTree.error || byLibrary.error != byTree.error)
        fuzz::Broken("the tape and the tree judge a text differently");
    if (!byTree.ok) return 0;
    if (!(fast == slow)) fuzz::Broken("the fast path builds another tape than the library's parser");
    game::Save fromTree = game::Save::Shipped(), fromTape = game::Save::Shipped();
    const eng::json::ReadStatus a = eng::json::Overwrite(tree, fromTree), b = eng::json::Overwrite(fast, fromTape);
    if (a.ok != b.ok || a.mismatches != b.mismatches || eng::json::Write(fromTree) != eng::json::Write(fromTape))
        fuzz::Broken("a save read from the tape differs from the one read from the tree");
    return 0;
}
