#pragma once
// The field list of Game_Database in declaration order (the keys of its design asset); the
// editor reference `save` is not part of the asset.
#include "game/foundation/game_database.h"

namespace game {

// V needs a call operator that takes a name and a non-const reference for each member type listed;
// a missing one is a compile error at instantiation. Vectors and nested records are passed whole,
// so reaching their contents is up to the visitor. A member added to the class is skipped until it
// gets a line here.
template <class V>
void Game_Database::visit(V& v) {
    v("objsWorld", objsWorld);
    v("resources_State_Datas", resources_State_Datas);
    v("resources_Drop_Datas", resources_Drop_Datas);
    v("woodData", woodData);
    v("stoneData", stoneData);
    v("foodData", foodData);
    v("gemData", gemData);
    v("copperData", copperData);
    v("treasureHoleData", treasureHoleData);
    v("watchAdData", watchAdData);
    // The eleven worker records from here on are private; visit can reach them as a member, while
    // other code gets const access only.
    v("miner", miner);
    v("harvester", harvester);
    v("woodcutter", woodcutter);
    v("builder", builder);
    v("farmer", farmer);
    v("hunter", hunter);
    v("iapWorker01", iapWorker01);
    v("explorerWorker", explorerWorker);
    v("merchantWorker", merchantWorker);
    v("wisemanWorker", wisemanWorker);
    v("dailymanWorker", dailymanWorker);
    v("deck_Data", deck_Data);
    v("beast_Data", beast_Data);
    v("beastPrefabs", beastPrefabs);
    v("iap_Hiring_Board_Datas", iap_Hiring_Board_Datas);
    v("iap_Pack_Datas", iap_Pack_Datas);
    v("iap_Gem_Datas", iap_Gem_Datas);
    v("iap_Other_Datas", iap_Other_Datas);
    v("portal_Datas", portal_Datas);
    v("artifact_Datas", artifact_Datas);
    v("treePrefab", treePrefab);
    v("bushPrefab", bushPrefab);
    v("rockPrefab", rockPrefab);
    v("copperPrefab", copperPrefab);
    v("iconBuilderBuild", iconBuilderBuild);
    v("iconBuilderBuildStone", iconBuilderBuildStone);
    v("iconBuilderBuildMarble", iconBuilderBuildMarble);
    v("iconBuilderBuildDecorationSmall", iconBuilderBuildDecorationSmall);
    v("iconBuilderBuildDecorationMedium", iconBuilderBuildDecorationMedium);
    v("iconBuilderBuildFarm", iconBuilderBuildFarm);
    v("iconBuilderRepairWoodHouse", iconBuilderRepairWoodHouse);
    v("iconBuilderRepairStoneHouse", iconBuilderRepairStoneHouse);
    v("iconBuilderRepairMarbleHouse", iconBuilderRepairMarbleHouse);
    v("iconBuilderRepairDecorationSmall", iconBuilderRepairDecorationSmall);
    v("iconBuilderRepairDecorationMedium", iconBuilderRepairDecorationMedium);
    v("iconBuilderUpgradeToStoneHouse", iconBuilderUpgradeToStoneHouse);
    v("iconBuilderUpgradeToMarbleHouse", iconBuilderUpgradeToMarbleHouse);
    v("iconBuilderUpgradeFarmToLevel2", iconBuilderUpgradeFarmToLevel2);
    v("iconBuilderUpgradeFarmToLevel3", iconBuilderUpgradeFarmToLevel3);
    // In this vector and the next, position is the world number, and element 0 also serves worlds
    // without an order of their own.
    v("new_Building_Order", new_Building_Order);
    v("new_Worker_Order", new_Worker_Order);
    v("merchant_Request", merchant_Request);
    v("worker_Request", worker_Request);
    v("beast_Spawn_List", beast_Spawn_List);
    v("decoration_List", decoration_List);
    v("wiseman_Request_List", wiseman_Request_List);
    v("stamina_List", stamina_List);
    v("unlock_List", unlock_List);
    v("flyData", flyData);
    // Nine colour arrays follow, each with its own length; a world beyond the end of one falls
    // back to that array's entry 0.
    v("baseMapGroundColors", baseMapGroundColors);
    v("workerGroupIdlePositionColors", workerGroupIdlePositionColors);
    v("subMapGroundColors", subMapGroundColors);
    v("museumGroundColors", museumGroundColors);
    v("kingGroundColors", kingGroundColors);
    v("buildingGroundColors", buildingGroundColors);
    v("portalGroundColors", portalGroundColors);
    v("wandererIdlePositionColors", wandererIdlePositionColors);
    v("specialWorkerIdlePositionColors", specialWorkerIdlePositionColors);
}

}  // namespace game
