/*
 * Keeps the feature switches and a few global numbers beside the whole tuning record, so one
 * object carries both. A single visit call walks the switches and numbers first and then passes
 * the tuning record on as one value.
 */
#pragma once
// The game's feature switches and a few global numbers, with the tuning record.
#include "game/foundation/game_setting_data.h"

namespace game {

struct Game_Settings {
    bool isWisemanWorldHealInHouse = false;
    bool isWisemanWorldHealInHouseAndQueue = false;
    bool isWisemanWorldHealAll = false;
    bool isKingTapLerpWhenNoResource = false;
    bool isCheatProgressionTimer = false;
    bool isAlwaysMaxZoom = false;
    bool isHealing1PerHouse = false;
    bool isUseMerchant = false;
    bool isUseExplorer = false;
    bool isUseAggressiveBeast = false;
    bool isUseAftifact = false;
    bool isUsePortal = false;
    // The only switch here that starts on; the others stay off until set.
    bool isUseFogOfWar = true;
    float dropOffDistance = 0;
    float kingTapHintTimer = 15;
    bool isNoAutoChangeIdlePos = false;
    float hunterHelpRange = 5;
    float normalWorkerHP = 3;
    // Held by value, so copying the settings copies the tuning numbers too, and a change to one
    // copy does not reach another.
    GameSettingData gameSettingData;

    template <class V> void visit(V& v) {
        v("isWisemanWorldHealInHouse", isWisemanWorldHealInHouse);
        v("isWisemanWorldHealInHouseAndQueue", isWisemanWorldHealInHouseAndQueue);
        v("isWisemanWorldHealAll", isWisemanWorldHealAll);
        v("isKingTapLerpWhenNoResource", isKingTapLerpWhenNoResource);
        v("isCheatProgressionTimer", isCheatProgressionTimer);
        v("isAlwaysMaxZoom", isAlwaysMaxZoom);
        v("isHealing1PerHouse", isHealing1PerHouse);
        v("isUseMerchant", isUseMerchant);
        v("isUseExplorer", isUseExplorer);
        v("isUseAggressiveBeast", isUseAggressiveBeast);
        v("isUseAftifact", isUseAftifact);
        v("isUsePortal", isUsePortal);
        v("isUseFogOfWar", isUseFogOfWar);
        v("dropOffDistance", dropOffDistance);
        v("kingTapHintTimer", kingTapHintTimer);
        v("isNoAutoChangeIdlePos", isNoAutoChangeIdlePos);
        v("hunterHelpRange", hunterHelpRange);
        v("normalWorkerHP", normalWorkerHP);
        // Passed whole under one name; the visitor has to call the record's own visit to reach the
        // fields inside.
        v("gameSettingData", gameSettingData);
    }
};

}  // namespace game
