// What the app hands the engine at start, handed in the same way for the test and benchmark
// programs: the content folder and the program's name (its default data folder).
#include "engine/platform/content.h"
#include "engine/platform/data_folder.h"

namespace {

const bool kProgramSetUp = [] {
    eng::Content::SetFolder(VILLAGE_CONTENT_DIR);
    eng::DataFolder::SetAppName("village");
    return true;
}();

}  // namespace
