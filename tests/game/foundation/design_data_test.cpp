/*
 * Exercises the design tables from loading to lookup. The first tests read asset files through
 * Design_Data::Load, which hands back either the data or an error text. The middle ones fill lists
 * by hand and query them directly, and the holder test puts save, settings and database together
 * in a Driver world, because build steps need both the design order and the saved progress. Much
 * of what is pinned down is the fallback for input without a match: null, 0, -1, white or a
 * default enum value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "engine/core/log.h"
#include "game/foundation/color_by_code.h"
#include "game/foundation/currency_type_helper.h"
#include "game/foundation/design_data.h"
#include "game/foundation/get_timer_by_second.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"
#include "support/driver.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "tests/support/game_holder.h"

using namespace game;

namespace {

TEST(DesignData, ShippedAssetsLoadWithTheirDefaults) {
    std::string error;
    auto data = Design_Data::Load(Design_Data::DefaultFolder(), error);
    ASSERT_TRUE(data) << error;
    const Game_Settings& s = *data->game_Settings;
    EXPECT_TRUE(s.isUseFogOfWar);
    EXPECT_FLOAT_EQ(s.kingTapHintTimer, 15);
    EXPECT_FLOAT_EQ(s.hunterHelpRange, 5);
    EXPECT_FLOAT_EQ(s.normalWorkerHP, 3);
    EXPECT_EQ(s.gameSettingData.cameraFollowOnRequestTimes, 3);
    const Game_Database& db = *data->game_Database;
    EXPECT_GT(db.stamina_List.freeStaminaRequestPerUser, 0);
    EXPECT_FALSE(db.new_Building_Order.empty());
    EXPECT_EQ(db.unlock_List.GetData(Unlock_List::Unlock_Type::portal)->unlockFeature, "portal");
    // Rows not in use may lack a day. A used row must give a positive one, since m_UnlockDay
    // answers -1 when the trigger holds no number.
    for (const Unlock_List::Data& row : db.unlock_List.datas)
        if (row.isUse) {
            EXPECT_GT(row.m_UnlockDay(), 0) << row.unlockFeature;
        }
}

TEST(DesignData, MissingOrDamagedAssetIsAnErrorNamingTheFile) {
    testing_support::TempDataFolder tmp;
    testing_support::LogCapture quiet;
    // Load needs the whole set, so all four files are copied and loaded once intact. After that, a
    // failure can come only from the file a case has changed.
    for (const char* f : {Design_Data::kSettingsFile, Design_Data::kDatabaseFile, Design_Data::kStaminaFile,
                          Design_Data::kUnlockFile})
        std::filesystem::copy_file(Design_Data::DefaultFolder() + "/" + f, tmp.path() + "/" + f);
    std::string error;
    ASSERT_TRUE(Design_Data::Load(tmp.path(), error)) << error;
    struct Case {
        const char* file;
        const char* text;  // null: missing
        const char* says;
    } cases[] = {{Design_Data::kUnlockFile, nullptr, "missing"},
                 {Design_Data::kStaminaFile, "{\"datas\":[", "damaged"},
                 {Design_Data::kSettingsFile, "{\"kingTapHintTimer\":\"soon\"}", "wrong kind"}};
    // Each case breaks one file and puts its text back at the end; without that, the next case
    // would fail over the earlier file and the name check would not match.
    for (const Case& c : cases) {
        std::string saved = *tmp.files().ReadText(c.file);
        if (c.text) ASSERT_TRUE(tmp.files().WriteText(c.file, c.text));
        else ASSERT_TRUE(tmp.files().Delete(c.file));
        // Cleared so that text left from the previous case cannot satisfy the searches below.
        error.clear();
        EXPECT_FALSE(Design_Data::Load(tmp.path(), error));
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        ASSERT_TRUE(tmp.files().WriteText(c.file, saved));
    }
}

TEST(DesignData, UnlockDaysAndLookupsFromTheLastRow) {
    testing_support::LogCapture quiet;
    Unlock_List list;
    auto row = [](const char* f, const char* trigger) {
        Unlock_List::Data d;
        d.unlockFeature = f;
        d.trigger = trigger;
        return d;
    };
    // The rows cover a trigger without a number, two spellings of one feature with different days,
    // and a day that is not a number. Positions matter, because the lookups below compare
    // addresses of rows.
    list.datas = {row("miner", "no trigger"), row("Boar", "DAY 12"), row("boar", "day 2"), row("throne", "day x")};
    EXPECT_EQ(list.datas[0].m_UnlockDay(), -1);
    EXPECT_EQ(list.datas[1].m_UnlockDay(), 12);
    EXPECT_EQ(list.datas[3].m_UnlockDay(), -1);  // no number: safe default and a log line
    EXPECT_EQ(list.GetData(Unlock_List::Unlock_Type::boar), &list.datas[2]);  // the later row wins
    // Names match whatever their case, so "BOAR" fits rows 1 and 2 and the later one is returned.
    EXPECT_EQ(list.GetData(std::string("BOAR")), &list.datas[2]);
    EXPECT_EQ(list.GetData(std::string("")), nullptr);
    // Rows 0 and 3 both have day -1, which counts as day 1 or below; the last of them is row 3.
    EXPECT_EQ(list.GetData(1), &list.datas[3]);  // a row without a day matches day 1 or below
    EXPECT_EQ(list.GetData(12), &list.datas[1]);
    EXPECT_EQ(list.GetData(5), nullptr);
}

TEST(DesignData, StaminaBandsAndHouseNumbers) {
    testing_support::LogCapture quiet;
    Stamina_List s;
    EXPECT_FALSE(s.IsZeroStaminaForceRest());  // no bands: a safe answer, no crash
    // Each row is an id and the upper bound of its band, bound included. 45 is above 30 but within
    // 60, so it falls in band 2; exactly 30 is band 3; 110 is over the highest bound and has no
    // band.
    s.datas = {{1, 100}, {2, 60}, {3, 30}};
    s.datas[2].isRequestForceRest = true;
    EXPECT_EQ(s.GetData(45)->staminaId, 2);
    EXPECT_EQ(s.GetData(30)->staminaId, 3);
    EXPECT_EQ(s.GetData(110), nullptr);
    EXPECT_TRUE(s.IsZeroStaminaForceRest());
    s.restTimeLargeHouseLv2 = 33;
    s.healSpeed_House_Stone = 2;
    s.largeHouseHealSpeedBonusPerUpgrade = 0.5f;
    // The level counts from 0, so the 1 here reads the Lv2 rest time, and a medium house uses the
    // numbers named for large houses. Healing speed is 2 + 2 x 0.5 = 3.
    House_Facts medium{Object_Resources_Data::ObjectSize::Medium, 1, true, 2};
    EXPECT_FLOAT_EQ(s.GetHealTimer(medium), 33);
    EXPECT_FLOAT_EQ(s.GetHealingSpeed(medium), 3);
    EXPECT_FLOAT_EQ(s.GetCostMultiplier(medium), 0);
    EXPECT_FLOAT_EQ(s.GetHealTimer({Object_Resources_Data::ObjectSize::Small, 3, false, 0}), 0);
    EXPECT_EQ(s.maxStamina(Worker_Group_Type::Explorer), 5);
    GameSettingData g;
    g.largeHouseHealTimePerWorkerLv1 = 7;
    // Level 0 reads the Lv1 field, the same counting from 0 as in Stamina_List.
    EXPECT_FLOAT_EQ(g.GetHealTimer({Object_Resources_Data::ObjectSize::Medium, 0, false, 0}), 7);
}

TEST(DesignData, DatabaseLookupsAndIcons) {
    testing_support::LogCapture quiet;
    Game_Database db;
    EXPECT_EQ(db.GetWorkerByTypeString("HaVeStEr"), Worker_Group_Type::Harvester);
    // A name that finds no worker here falls back to Woodcutter instead of reporting a failure.
    EXPECT_EQ(db.GetWorkerByTypeString("king"), Worker_Group_Type::Woodcutter);
    EXPECT_EQ(db.GetWorkerByType(Worker_Group_Type::King), nullptr);
    EXPECT_EQ(db.GetResourcesDataByDropType(Drop_Type::gem), nullptr);
    // Marble is served by the copperData member; the address is compared, so a copy would not
    // pass.
    EXPECT_EQ(db.GetResourcesDataByCurrencyType(Currency_Type::Marble), &db.copperData);
    EXPECT_EQ(db.GetResourcesDrop(""), nullptr);
    // Three beasts share level 2, but wild is the one that wanders without being a worker, and the
    // one given a maxDrop. The expected 4 is therefore its answer; level 3 has no row and gives 0.
    Beast_Data worker, tame, wild;
    worker.isWorker = worker.isWandering = true;
    worker.level = 2;
    tame.level = 2;
    wild.isWandering = true;
    wild.level = 2;
    wild.maxDrop = 4;
    db.beast_Data = {worker, tame, wild};
    EXPECT_EQ(db.GetBeastDropCountByLv(2), 4);
    EXPECT_EQ(db.GetBeastDropCountByLv(3), 0);
    wild.attackSfxs = {"sfx_bite", "sfx_claw"};  // a beast's hit sound, one of its list
    std::set<std::string> heard;
    // The sound is drawn at random on each call. With even odds, 40 draws miss one of two sounds
    // about once in 2^39 runs, so the set comparison is stable.
    for (int i = 0; i < 40; ++i) heard.insert(wild.m_AttackSfx());
    EXPECT_EQ(heard, (std::set<std::string>{"sfx_bite", "sfx_claw"}));
    EXPECT_EQ(tame.m_AttackSfx(), "");

    Base_Scriptable_Object item;
    item.icon = "base";
    // Skins count from world 1, with world 0 showing the base icon: world 2 takes the second
    // entry. Its last field is the 30px icon, its first the 25px one.
    item.skinDatas = {{"skin1", "", "", ""}, {"skin2", "", "", "skin2_30"}};
    EXPECT_EQ(item.GetIcon(IconWeight::icon_25px, 0), "base");
    EXPECT_EQ(item.GetIcon(IconWeight::icon_25px, 2), "skin2");
    EXPECT_EQ(item.GetIcon(IconWeight::icon_30px, 2), "skin2_30");
    EXPECT_EQ(item.GetIcon(IconWeight::icon_30px, 9), "base");  // no skin for that world: base icon

    Save save;
    save.currentWorld = 5;
    // The database keeps a plain pointer to this local, so save has to stay alive through the
    // lookups below, which read currentWorld from it.
    db.save = &save;
    db.new_Building_Order.resize(1);
    EXPECT_EQ(db.m_NewBuildingOrder(), &db.new_Building_Order[0]);  // out of range: world 0
    EXPECT_EQ(db.WorldColor(db.kingGroundColors, "kingGroundColors"), eng::Color::White());
}

TEST(DesignData, HolderBuildOrderIndexAndActionCost) {
    testing_support::Driver d;
    auto save = std::make_shared<Save>(Save::Shipped());
    auto db = std::make_shared<Game_Database>();
    auto settings = std::make_shared<Game_Settings>();
    New_Building_Order order;
    // Rows 0 and 2 carry the flags asked for below (false, false, true), while row 1 differs and
    // must be passed over.
    order.datas = {{1, false, false, true}, {2, true, false, false}, {3, false, false, true}};
    order.houseData = {{0.4f, 10}};
    order.decorationData = {{2.9f, 10}};
    db->new_Building_Order = {order};
    settings->gameSettingData.mediumBuildingCostMultiplier = 2;
    save->InitializeWorldData(0, 3);
    // The saved steps run parallel to the rows of the order, one entry per row, so the sizes have
    // to agree.
    save->GetWorldData()->build_Order_Inventory.datas.resize(3);
    auto& holder = testing_support::AddHolder(d.world(), save, settings, db);
    Build_Order_Inventory& steps = save->GetWorldData()->build_Order_Inventory;
    EXPECT_EQ(holder.GetCurrentBuildOrderIndex(false, false, true), 0);
    steps.datas[0].isMark = true;
    EXPECT_EQ(holder.GetCurrentBuildOrderIndex(false, false, true), 2);
    // The last argument false makes marks count for nothing, so marked row 0 is the answer again.
    EXPECT_EQ(holder.GetCurrentBuildOrderIndex(false, false, true, false), 0);
    steps.datas[0].isBuilt = steps.datas[2].isBuilt = true;
    EXPECT_EQ(holder.GetCurrentBuildOrderIndex(false, false, true), 2);  // all taken: the last index
    EXPECT_EQ(holder.GetBuilderActionCost(0, nullptr), 0);
    Object_Resources_Data house, deco;
    // 0.4 would be cut to 0, but a real building costs at least 1; the null one above costs 0.
    EXPECT_EQ(holder.GetBuilderActionCost(0, &house), 1);
    deco.buildingsType = Object_Resources_Data::BuildingsType::Decoration;
    deco.objectSize = Object_Resources_Data::ObjectSize::Medium;
    // The medium multiplier is applied before cutting to a whole number: 2.9 x 2 = 5.8 gives 5,
    // where cutting first would give 4.
    EXPECT_EQ(holder.GetBuilderActionCost(1, &deco), 5);
    db->new_Building_Order.clear();
    EXPECT_EQ(holder.GetCurrentBuildOrderIndex(false, false, true), -1);
}

TEST(DesignData, SmallHelpers) {
    // Case is ignored but blanks are not trimmed, so " gem" is unknown and becomes Food like the
    // empty word. Grass and coin are other words for Wood and Gem.
    struct Word {
        const char* word;
        Currency_Type c;
    } words[] = {{"MARBLE", Currency_Type::Marble}, {" gem", Currency_Type::Food}, {"", Currency_Type::Food},
                 {"Grass", Currency_Type::Wood},    {"coin", Currency_Type::Gem}};
    for (const Word& w : words) EXPECT_EQ(Currency_Type_Helper::GetCurrencyTypeFromSpreadSheetsItemType(w.word), w.c);
    // The text shows the two largest units: 61 is minutes and seconds, 3600 is hours and minutes,
    // and 90000 is 1 day and 1 hour. The decimal flag matters below one second, where 0.5 is
    // otherwise cut to 0.
    struct Timer {
        float s;
        bool decimal;
        const char* text;
    } timers[] = {{0.5f, true, "0.5"}, {0.5f, false, "0"}, {59, true, "59"}, {61, true, "01:01"},
                  {3600, true, "01:00"}, {90000, true, "01:01"}};
    for (const Timer& t : timers) EXPECT_EQ(Get_Timer_By_Second::GetTimerBySecond(t.s, t.decimal), t.text) << t.s;
    // 90000 seconds are 25 hours; this form shows hours, minutes and seconds of the last day,
    // without the full day before it.
    EXPECT_EQ(Get_Timer_By_Second::GetTimeSpanBySecond(90000), "01:00:00");
    EXPECT_EQ(Color_By_Code::GetColor("FF0000"), eng::Color::Red());
    EXPECT_EQ(Color_By_Code::GetColor("nothex"), eng::Color::White());
    EXPECT_EQ(Color_By_Code::GetColor(""), eng::Color::White());
}

}  // namespace
