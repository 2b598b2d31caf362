#pragma once
// The collider tags and layers of the game's scene objects, written once. A tap goes to the
// tagged object of highest priority (the tap table in touch_tap.cpp); fog tiles and revealers
// hear workers by tag.
#include <cstdint>

namespace game {

struct Layers {
    // Every object under the fog sits on this layer: workers' reveals and the King's nearby
    // finder look for fog objects on it alone.
    static constexpr int FogObject = 9;
    static constexpr std::uint32_t FogObjectMask = 1u << FogObject;
};

struct Tags {
    static constexpr const char* Worker = "Worker";  // a unit's body, heard by fog tiles and revealers
    // Tap targets, lowest priority first.
    static constexpr const char* DecorationBonusBubble = "DecorationBonusBubble";
    static constexpr const char* DecorationBonus = "DecorationBonus";
    static constexpr const char* Dungeon = "Dungeon";
    static constexpr const char* TreasureHole = "TreasureHole";
    static constexpr const char* WorkerTap = "WorkerTap";
    static constexpr const char* Landmark = "Landmark";
    static constexpr const char* Portal = "Portal";
    static constexpr const char* King = "King";
    static constexpr const char* WorkerGroupBubble = "WorkerGroupBubble";
    static constexpr const char* WanderingWorkerBubble = "WanderingWorkerBubble";
    static constexpr const char* IAPWorkerBubble = "IAPWorkerBubble";
    static constexpr const char* ExplorerWorkerBubble = "ExplorerWorkerBubble";
    static constexpr const char* MerchantWorkerBubble = "MerchantWorkerBubble";
    static constexpr const char* HouseHealingUpgradeBubble = "HouseHealingUpgradeBubble";
    static constexpr const char* WisemanWorkerBubble = "WisemanWorkerBubble";
    static constexpr const char* WisemanHealBubble = "WisemanHealBubble";
    static constexpr const char* DailymanBubble = "DailymanBubble";
    static constexpr const char* Repair = "Repair";
    static constexpr const char* Museum = "Museum";
    static constexpr const char* ScareBeast = "ScareBeast";
    static constexpr const char* DailyTextBubble = "DailyTextBubble";
    static constexpr const char* MuseumPan = "MuseumPan";
    static constexpr const char* MuseumExit = "MuseumExit";
    static constexpr const char* MuseumTakedown = "MuseumTakedown";
    static constexpr const char* WisemanSpeedBubble = "WisemanSpeedBubble";
    static constexpr const char* PortalEntrance = "PortalEntrance";
    static constexpr const char* MuseumRoomSwitch = "MuseumRoomSwitch";
    static constexpr const char* ReviewmanBubble = "ReviewmanBubble";
};

}  // namespace game
