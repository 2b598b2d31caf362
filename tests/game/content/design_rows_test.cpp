// The design rows' own invariants: unique uids, references that resolve, numbers in range,
// tables in the order their lookups expect.
#include <algorithm>
#include <string>

#include "game/foundation/currency_type_helper.h"
#include "game/units/king_tap.h"
#include "game/visitors/iap_panel_item.h"
#include "tests/game/content/content_fixture.h"

namespace content_check {
namespace {

using game::Currency_Type;
using game::Worker_Group_Type;
using nlohmann::json;

// Cost words the game reads; any other word would silently be Food.
bool IsCostWord(std::string w) {
    // The cast to unsigned char is needed because tolower is undefined for negative values. "Wood"
    // and "wood" count as the same word.
    std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::set<std::string> words = {"meat", "food", "carrot", "coin", "gem", "wood", "grass", "stone", "copper", "marble"};
    return words.count(w) != 0;
}

bool IsDrop(const game::Game_Database& db, const std::string& uid) {
    return std::any_of(db.resources_Drop_Datas.begin(), db.resources_Drop_Datas.end(), [&](const auto& d) { return d.uid == uid; });
}
bool IsBeast(const game::Game_Database& db, const std::string& uid) {
    return std::any_of(db.beast_Data.begin(), db.beast_Data.end(), [&](const auto& b) { return b.uid == uid; });
}

class DesignRows : public ContentTest {};

TEST_F(DesignRows, UidsAreUniqueWithinEachList) {
    // Generic, so the one lambda serves every row type that has a uid.
    auto uid = [](const auto& x) { return x.uid; };
    for (const auto& r : Repeated(db().resources_Drop_Datas, uid)) ADD_FAILURE() << "drop " << r;
    for (const auto& r : Repeated(db().beast_Data, uid)) ADD_FAILURE() << "beast " << r;
    for (const auto& r : Repeated(db().portal_Datas, uid)) ADD_FAILURE() << "portal " << r;
    for (const auto& r : Repeated(db().artifact_Datas, uid)) ADD_FAILURE() << "artifact " << r;
    // Beast templates are told apart by name; several may carry the same beast uid.
    for (const auto& r : Repeated(db().beastPrefabs, [](const auto& p) { return p.name; })) ADD_FAILURE() << "beast template " << r;
    // Every offer shares one record list in the save, keyed by uid.
    std::vector<std::string> offers;
    // The four lists are joined before the search, so an offer that stands once in each of two
    // lists is still found as a repeat.
    for (const auto& o : db().iap_Hiring_Board_Datas) offers.push_back(o.uid);
    for (const auto& o : db().iap_Pack_Datas) offers.push_back(o.uid);
    for (const auto& o : db().iap_Gem_Datas) offers.push_back(o.uid);
    for (const auto& o : db().iap_Other_Datas) offers.push_back(o.uid);
    for (const auto& r : Repeated(offers, [](const std::string& s) { return s; })) ADD_FAILURE() << "offer " << r;
    // rfind from position 0 can match only at the very start, so this is a prefix test: "IAP_X"
    // gives 0, while "X_IAP_" gives npos.
    for (const std::string& o : offers) EXPECT_EQ(o.rfind("IAP_", 0), 0u) << o << ": visits find offers by \"IAP_\"";
}

TEST_F(DesignRows, EveryWorldHasItsEntryInThePerWorldArrays) {
    EXPECT_EQ(db().objsWorld.size(), std::size_t(kWorlds));
    EXPECT_EQ(db().new_Building_Order.size(), std::size_t(kWorlds));
    EXPECT_EQ(db().new_Worker_Order.size(), std::size_t(kWorlds));
    // Counted in the JSON as well as in the loaded data, because the newcomer price test below
    // reads its rows from the JSON.
    EXPECT_EQ(content().database["new_Worker_Order"].size(), std::size_t(kWorlds));
    // The colours are counted in the asset itself, one entry for each world in each list.
    for (const char* colours : {"baseMapGroundColors", "workerGroupIdlePositionColors", "subMapGroundColors", "museumGroundColors",
                                "kingGroundColors", "buildingGroundColors", "portalGroundColors", "wandererIdlePositionColors",
                                "specialWorkerIdlePositionColors"})
        EXPECT_EQ(content().database[colours].size(), std::size_t(kWorlds)) << colours;
    // An icon with skins needs one for every world after the first.
    for (const auto* item : {&db().woodData, &db().stoneData, &db().foodData, &db().gemData, &db().copperData, &db().treasureHoleData})
        EXPECT_GE(item->skinDatas.size(), std::size_t(kWorlds - 1)) << item->uid;
    // The same rule for the fly icons: with three worlds, each needs at least two skins.
    for (const auto& item : db().flyData) EXPECT_GE(item.skinDatas.size(), std::size_t(kWorlds - 1)) << item.uid;
    std::set<int> portals;
    for (const auto& p : db().portal_Datas) portals.insert(p.worldIndex);
    // Portal worlds count from 0. Being a set, this allows several portals in one world, but each
    // world needs one and no other index may occur.
    EXPECT_EQ(portals, (std::set<int>{0, 1, 2}));
}

// The fly icons are read by slot (the King's piles, the wise man's gift, the offers): each slot
// must stand for the currency its readers fly with it (stone and wood piles once flew gems and
// marble).
TEST_F(DesignRows, FlyIconsStandInTheSlotsTheirReadersTake) {
    using Tap = game::King_Tap;
    // Slots are positions in flyData, so inserting or reordering an icon there breaks this test
    // even when every row is right in itself.
    const std::pair<int, Currency_Type> slots[] = {
        {Tap::kCarrot, Currency_Type::Food}, {Tap::kMeat, Currency_Type::Food},   {Tap::kTomato, Currency_Type::Food},
        {Tap::kStone, Currency_Type::Stone}, {Tap::kWood, Currency_Type::Wood},   {5, Currency_Type::Marble},
        {game::IAP_Panel_Item::kGemFlySprite, Currency_Type::Gem}};
    for (const auto& [slot, currency] : slots) {
        // Stops before an index past the end is read.
        ASSERT_LT(static_cast<std::size_t>(slot), db().flyData.size());
        EXPECT_EQ(db().flyData[static_cast<std::size_t>(slot)].currency_Type, currency)
            << "fly icon " << slot;
    }
}

TEST_F(DesignRows, DropsBeastsAndHuntsResolve) {
    for (const auto& d : db().resources_Drop_Datas) EXPECT_EQ(d.objDrop.rfind("Drop_", 0), 0u) << d.uid;
    // The hunters' fighting numbers drop nothing and walk at their worker's speed.
    const auto hunter = std::find_if(db().beast_Data.begin(), db().beast_Data.end(),
                                     [](const game::Beast_Data& b) { return b.uid == "HUNTER"; });
    // Fatal, because the iterator is dereferenced on the next line.
    ASSERT_NE(hunter, db().beast_Data.end());
    EXPECT_TRUE(hunter->isWorker);
    // Worker rows are let off the drop and speed checks only; hit points, attack pause and idle
    // times are held to the same rules for every row.
    for (const auto& b : db().beast_Data) {
        EXPECT_TRUE(b.isWorker || IsDrop(db(), b.objDrop)) << b.uid << " drops " << b.objDrop;
        EXPECT_GT(b.hp, 0) << b.uid;
        EXPECT_TRUE(b.isWorker || b.moveSpeed > 0) << b.uid;
        EXPECT_GT(b.atkCd, 0) << b.uid;
        // Equal bounds are allowed and give a fixed idle time.
        EXPECT_LE(b.idleTimerMinMax.x, b.idleTimerMinMax.y) << b.uid;
    }
    // Each template must lead to an existing data row.
    for (const auto& p : db().beastPrefabs) EXPECT_TRUE(IsBeast(db(), p.beastDataUid)) << p.name << " carries " << p.beastDataUid;
    // The spawner reads rows 0 to 4; each level's loot per hunter must cover at least one drop of
    // its beasts, or a hunt of that level wants no beast at all.
    const json& rows = content().database["beast_Spawn_List"]["datas"];
    // Fatal, so a table too short for the spawner is reported before its rows are walked.
    ASSERT_GE(rows.size(), 5u);
    // Starts below 0 so that a first level needing no discovery passes. Later levels may repeat
    // the percentage before them but not fall below it.
    float explored = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& r = rows[i];
        const int lv = r["lv"];
        // Levels follow position: row 0 is level 1, with no gaps and no repeats.
        EXPECT_EQ(lv, static_cast<int>(i) + 1);
        const float pct = r["targetedExplorePercentage"];
        EXPECT_GE(pct, explored) << "level " << lv << " needs less discovery than the one before";
        EXPECT_LE(pct, 100) << lv;
        explored = pct;
        int mobs = 0;
        for (int m = 1; m <= 7; ++m) {
            const std::string uid = r["huntedMob" + std::to_string(m)];
            // Empty slots may stand anywhere among the seven, as long as one of them is filled.
            if (uid.empty()) continue;
            ++mobs;
            EXPECT_TRUE(IsBeast(db(), uid)) << "level " << lv << " hunts " << uid;
        }
        EXPECT_GT(mobs, 0) << "level " << lv;
        const int drops = db().GetBeastDropCountByLv(lv);
        EXPECT_GT(drops, 0) << "no wandering beast of level " << lv;
        // With beasts that give 4 drops at this level, 4 per hunter passes and 3 fails.
        EXPECT_GE(r["resourcesPerHunter"].get<int>(), drops) << "level " << lv;
    }
}

TEST_F(DesignRows, TheDeckHoldsTheSevenTemplatesTheDealerIndexes) {
    // The expected class of each template by position. Woodcutter stands twice: first in the
    // newcomer template, then as the first of the six work templates.
    const Worker_Group_Type classes[] = {Worker_Group_Type::Woodcutter, Worker_Group_Type::Woodcutter, Worker_Group_Type::Builder,
                                         Worker_Group_Type::Farmer,     Worker_Group_Type::Harvester,  Worker_Group_Type::Hunter,
                                         Worker_Group_Type::Miner};
    const auto& steps = db().deck_Data.datas.steps;
    // Fatal, because the loop uses the same index for the seven classes above.
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].deck_Action, game::Deck_Data::Deck_Action::NewWorker);
    EXPECT_GE(steps[0].quantity, 1) << "a newcomer offer walks in quantity newcomers of each class";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& s = steps[i];
        EXPECT_EQ(s.step, static_cast<int>(i) + 1) << "numbered from 1; the dealer indexes by position";
        if (i > 0) {
            EXPECT_EQ(s.deck_Action, game::Deck_Data::Deck_Action::Action) << i;
        }
        EXPECT_EQ(s.worker_Group_Type, classes[i]) << i;
        // Targets allowed for one to five workers. Equal neighbours pass, so 2, 4, 4, 5, 6 is fine
        // while 2, 4, 3, 5, 6 is not; with the first at least 1, a sorted row has no zero
        // anywhere.
        const int maxes[] = {s.resourcesMaxFor1Workers, s.resourcesMaxFor2Workers, s.resourcesMaxFor3Workers,
                             s.resourcesMaxFor4Workers, s.resourcesMaxFor5Workers};
        EXPECT_GE(maxes[0], 1) << i;
        EXPECT_TRUE(std::is_sorted(std::begin(maxes), std::end(maxes))) << "step " << i << ": more workers, fewer targets";
    }
}

TEST_F(DesignRows, RequestAndNewcomerPricesAreReadable) {
    // Used twice: a failed insert shows a repeated class, and the finished set must match the
    // expected classes exactly.
    std::set<std::string> priced;
    for (const json& r : content().database["worker_Request"]["datas"]) {
        const std::string who = r["workerType"];
        EXPECT_TRUE(priced.insert(who).second) << who << " twice: only the first row counts";
        EXPECT_TRUE(IsCostWord(r["costType"])) << who << ": " << r["costType"];
        // 0 makes the class's requests free (the harvest, so food is in reach at every stock).
        EXPECT_GE(r["initialCost"].get<float>(), 0) << who;
        // With a floor of 0 and no discovery yet, the base would be 0, and so would any positive
        // power of it.
        EXPECT_GT(r["baseFloor"].get<float>() , 0) << who << ": (baseFloor + discovery) ^ basePow must start above 0";
    }
    // Builder is left out on purpose of the table: a row for it, or for any other class, fails
    // here just as a lacking one does.
    EXPECT_EQ(priced, (std::set<std::string>{"Hunter", "Harvester", "Farmer", "Woodcutter", "Miner"}));
    for (std::size_t w = 0; w < content().database["new_Worker_Order"].size(); ++w) {
        const json& rows = content().database["new_Worker_Order"][w]["datas"];
        ASSERT_FALSE(rows.empty()) << "world " << w;
        // Reset for each world, so prices may start low again in the next one.
        int need = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const json& r = rows[i];
            // Row 0 is the price with no workers, row 1 with one, and so on; a skipped or swapped
            // row would give the wrong price.
            EXPECT_EQ(r["workerAmount"].get<std::size_t>(), i) << "world " << w << ": rows are read by worker count";
            EXPECT_GE(r["resource_Need"].get<int>(), need) << "world " << w << " row " << i << " is cheaper than the one before";
            need = r["resource_Need"];
            // The price is (1 + fluctuation x [-1, 1]) x need: a share, never a whole percent.
            EXPECT_GE(r["fluctuation"].get<float>(), 0) << "world " << w << " row " << i;
            // A need of 50 with a fluctuation of 0.2 gives prices from 40 to 60. At 1 the lowest
            // price would reach 0, and above 1 it would turn negative.
            EXPECT_LT(r["fluctuation"].get<float>(), 1) << "world " << w << " row " << i;
        }
    }
    for (const auto& m : db().merchant_Request.datas) {
        std::string cost = m.costType;
        std::transform(cost.begin(), cost.end(), cost.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Offers paid by watching a video have no price to check, and their worker type is not
        // looked at either.
        const bool video = cost == "ad" || cost == "ads";
        EXPECT_TRUE(video || cost == "gem") << m.id << ": " << m.costType;
        if (!video) {
            EXPECT_GT(m.initialCost, 0) << m.id;
            const std::string w = m.workerType;
            // Compared as written: unlike the cost word, the worker type is not lowered first, so
            // "Miner" fails here.
            EXPECT_TRUE(w == "miner" || w == "woodcutter" || w == "harvester" || w == "builder" || w == "farmer" || w == "hunter")
                << m.id << " sells " << w;
        }
    }
}

}  // namespace
}  // namespace content_check
