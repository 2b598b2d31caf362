#pragma once
// The design import: reads the design spreadsheet's worksheets into the design data objects.
// It writes into the objects it is given, which the driver makes a staging copy of the game's
// data, so a failed import changes nothing the game plays from.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/tools/gdd/worksheet.h"
#include "game/tools/map_generator_data.h"

namespace game {

struct Save;

class Sheet_Sync : public Wrenlow::Gdd::Worksheet {
public:
    using NoArg = eng::StaticEvent<>;
    using OnSyncFailed = eng::StaticEvent<const std::string&>;
    using Sheet = Wrenlow::Gdd::Sheet;
    using Sheets = Wrenlow::Gdd::Sheets;

    // The rows of one block of "Resource_List", kept until they are attached by uid.
    struct ResourceStateDataForSync {
        std::string uid;
        std::vector<Resource_State_Data> datas;
    };

    Game_Settings* game_Settings = nullptr;
    Game_Database* game_Database = nullptr;
    Map_Generator_Data* map_Generator_Data = nullptr;
    const Save* save = nullptr;  // only isUseOruBalancing is read
    std::vector<ResourceStateDataForSync> resourceStateDataForSyncs;

    // Raised once an import has been read whole and swapped in.
    static NoArg onSynced;
    // Raised, with the logged error, when an import inside the game gives up; nothing was changed.
    static OnSyncFailed onSyncFailed;

    void Parse(const Sheets& sheets) override;

    void ParseBeastData(const Sheet& sheet);
    void ParseHunterRequestBeast(const Sheet& sheet);
    void ParseResourceList(const Sheet& sheet);
    void ParseResourceDropList(const Sheet& sheet);
    void ParseNewWorkerOrder(const Sheet& sheet, int world);
    void ParseActionRequestCost(const Sheet& sheet);
    void ParseNewBuildingOrder(const Sheet& sheet, int world);
    void ParseDecorationList(const Sheet& sheet);
    void ParseWisemanRequestList(const Sheet& sheet);
    void ParseMerchantRequestList(const Sheet& sheet);
    void ParseStaminaList(const Sheet& sheet);
    void ParseUnlockList(const Sheet& sheet);
    void ParseMap(const Sheet& sheet);
    void ParseIAP(const Sheet& sheet);
    void ParseGameSettings(const Sheet& sheet);
    void ParseDeck();

protected:
    bool IsUseOruBalancing() const override;
};

}  // namespace game
