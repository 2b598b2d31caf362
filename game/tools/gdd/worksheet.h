#pragma once
// A design object that receives a spreadsheet's worksheets: a subclass reads the sheets it wants
// in Parse. Which spreadsheet is read is a setting: two ids, each a plain folder name under the
// sheets folder.
#include <map>
#include <string>

#include "game/tools/gdd/sheet.h"

namespace Wrenlow::Gdd {

using Sheets = std::map<std::string, Sheet>;

class Worksheet {
public:
    virtual ~Worksheet() = default;

    std::string draumSheet = "draum";  // the main design spreadsheet
    std::string oruSheet = "oru";      // the alternative balancing

    // oruSheet when the alternative balancing is chosen, else draumSheet.
    std::string spreadsheetId() const { return IsUseOruBalancing() ? oruSheet : draumSheet; }
    void OnSynced(const Sheets& sheets) { Parse(sheets); }

    // Throws Sync_Error on a sheet it cannot read.
    virtual void Parse(const Sheets& sheets) = 0;

protected:
    virtual bool IsUseOruBalancing() const { return false; }
};

}  // namespace Wrenlow::Gdd
