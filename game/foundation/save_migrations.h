#pragma once
// Upgrades of saves written by older versions, each run once per save behind its flag, and the
// clean-up of blank feature names. A reset clears the flags, so a new game passes through them
// once with empty sources.
namespace game {

struct Save;

struct Save_Migrations {
    // All of them, in this order.
    static void Run(Save& save);

    static void MigrateGem(Save& save);
    static void UnlockPortalButton(Save& save);
    static void MigrateExplorers(Save& save);
    static void MigrateMuseum(Save& save);
    static void MigrateFirstHouse(Save& save);
    static void RemoveBlankFeatures(Save& save);
};

}  // namespace game
