#pragma once
// The design database: worlds, currencies, drops, worker and beast data, shop offers, portals,
// artifacts, node templates, builder icons, per-world orders, the design lists and the ground
// colours of each world. Only read at play time.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/foundation/beast_spawn_list.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/decoration_list.h"
#include "game/foundation/design_items.h"
#include "game/foundation/merchant_request.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/new_worker_order.h"
#include "game/foundation/stamina_list.h"
#include "game/foundation/unlock_list.h"
#include "game/foundation/wiseman_request_list.h"
#include "game/foundation/worker_request.h"

namespace game {

struct Save;

class Game_Database {
public:
    std::vector<std::string> objsWorld;  // world templates by world number
    std::vector<Resources_State_Data> resources_State_Datas;
    std::vector<Resources_Drop_Data> resources_Drop_Datas;
    Resources_Data woodData, stoneData, foodData, gemData, copperData, treasureHoleData, watchAdData;

private:
    Worker_Data miner, harvester, woodcutter, builder, farmer, hunter, iapWorker01, explorerWorker, merchantWorker,
        wisemanWorker, dailymanWorker;

public:
    Deck_Data deck_Data;
    std::vector<Beast_Data> beast_Data;
    std::vector<Beast_Prefab> beastPrefabs;
    std::vector<IAP_Hiring_Board_Data> iap_Hiring_Board_Datas;
    std::vector<IAP_Pack_Data> iap_Pack_Datas;
    std::vector<IAP_Gem_Data> iap_Gem_Datas;
    std::vector<IAP_Other_Data> iap_Other_Datas;
    std::vector<Portal_Data> portal_Datas;
    std::vector<Artifact_Data> artifact_Datas;
    std::string treePrefab, bushPrefab, rockPrefab, copperPrefab;
    Icon_Data iconBuilderBuild, iconBuilderBuildStone, iconBuilderBuildMarble, iconBuilderBuildDecorationSmall,
        iconBuilderBuildDecorationMedium, iconBuilderBuildFarm, iconBuilderRepairWoodHouse,
        iconBuilderRepairStoneHouse, iconBuilderRepairMarbleHouse, iconBuilderRepairDecorationSmall,
        iconBuilderRepairDecorationMedium, iconBuilderUpgradeToStoneHouse, iconBuilderUpgradeToMarbleHouse,
        iconBuilderUpgradeFarmToLevel2, iconBuilderUpgradeFarmToLevel3;
    const Save* save = nullptr;  // set by the holder; the per-world lookups read its currentWorld
    std::vector<New_Building_Order> new_Building_Order;
    std::vector<New_Worker_Order> new_Worker_Order;
    Merchant_Request merchant_Request;
    Worker_Request worker_Request;
    Beast_Spawn_List beast_Spawn_List;
    Decoration_List decoration_List;
    Wiseman_Request_List wiseman_Request_List;
    Stamina_List stamina_List;
    Unlock_List unlock_List;
    std::vector<Resources_Data> flyData;  // with the currency each fly icon stands for
    std::vector<eng::Color> baseMapGroundColors, workerGroupIdlePositionColors, subMapGroundColors,
        museumGroundColors, kingGroundColors, buildingGroundColors, portalGroundColors, wandererIdlePositionColors,
        specialWorkerIdlePositionColors;

    template <class V> void visit(V& v);

    const Worker_Data& m_Miners() const { return miner; }
    const Worker_Data& m_Harvester() const { return harvester; }
    const Worker_Data& m_Woodcutter() const { return woodcutter; }
    const Worker_Data& m_Builder() const { return builder; }
    const Worker_Data& m_Farmer() const { return farmer; }
    const Worker_Data& m_Hunter() const { return hunter; }
    const Worker_Data& m_IAPWorker01() const { return iapWorker01; }
    const Worker_Data& m_ExplorerWorker() const { return explorerWorker; }
    const Worker_Data& m_MerchantWorker() const { return merchantWorker; }
    const Worker_Data& m_WisemanWorker() const { return wisemanWorker; }
    const Worker_Data& m_DailymanWorker() const { return dailymanWorker; }

    // The current world's orders; a world without its own order (bad save value or a designer's
    // gap) uses world 0's with a log line, and null when there is none.
    const New_Building_Order* m_NewBuildingOrder() const;
    const New_Worker_Order* m_NewWorkerOrder() const;
    // Index into a per-world array of this size: the current world when it is in range, else 0.
    int WorldIndex(std::size_t size, const char* what) const;
    // The current world's colour of one of the colour arrays; white when the array is empty.
    eng::Color WorldColor(const std::vector<eng::Color>& colors, const char* what) const;

    const Resources_Drop_Data* GetResourcesDrop(const std::string& uid) const;
    std::string GetDropPrefabFromUID(const std::string& uid) const;
    const IAP_Hiring_Board_Data* GetIAPHiringBoardData(const std::string& uid) const;
    const IAP_Pack_Data* GetIAPPackData(const std::string& uid) const;
    const IAP_Gem_Data* GetIAPGemData(const std::string& uid) const;
    const IAP_Other_Data* GetIAPOtherData(const std::string& uid) const;
    const Artifact_Data* GetArtifactData(const std::string& uid) const;
    const Beast_Prefab* GetBeastPrefabByUID(const std::string& uid) const;
    const Beast_Data* GetBeastData(const std::string& uid) const;
    int GetBeastDropCountByLv(int lv) const;
    const Worker_Data* GetWorkerByType(Worker_Group_Type type) const;
    const Base_Scriptable_Object* GetTargetResourcesDataByWorkerGroupType(Worker_Group_Type type, bool isTarget,
                                                                          int resourcesState = 0) const;
    const Resources_Data* GetResourcesDataByDropType(Drop_Type type) const;
    const Resources_Data* GetResourcesDataByCurrencyType(Currency_Type type) const;
    Worker_Group_Type GetWorkerByTypeString(const std::string& typeName) const;
    const std::vector<Resources_Data>& m_FlyData() const { return flyData; }
};

}  // namespace game

#include "game/foundation/game_database_visit.h"
