/*
 * Carries values in a loaded save from where they used to be kept to where the game now reads
 * them, changing the save in place. The gem, explorer, museum and first-house steps return at once
 * when their flag is set, and set it at the end even if world 0 was absent and nothing was copied.
 * The portal and blank-name steps have no such flag and can be repeated without changing the
 * result.
 */
#include "game/foundation/save_migrations.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/foundation/save.h"

namespace game {

void Save_Migrations::Run(Save& save) {
    MigrateGem(save);
    UnlockPortalButton(save);
    MigrateExplorers(save);
    MigrateMuseum(save);
    MigrateFirstHouse(save);
    RemoveBlankFeatures(save);
}

void Save_Migrations::MigrateGem(Save& save) {
    // The larger balance wins and the two are not added: 30 global and 50 in world 0 give 50.
    if (save.isGemMigrated) return;
    // Gems were once kept per world; the world-0 storage moves to the global balance.
    if (Save::Data* w0 = save.GetWorldData(0)) save.gem = std::max(save.gem, w0->inventory.gem_Inventory.m_StorageAmountOld());
    save.isGemMigrated = true;
}

void Save_Migrations::UnlockPortalButton(Save& save) {
    if (!save.isPortalLowerPanelUnlock && save.portal_Inventory.IsHadUnlockedPortal()) save.isPortalLowerPanelUnlock = true;
}

void Save_Migrations::MigrateExplorers(Save& save) {
    if (save.isExplorerMigrated) return;
    // The number is the roster size before the append: with 4 workers and explorerCount 2, a world
    // gains WORKER_4 and WORKER_5.
    for (Save::Data& world : save.datas)
        for (int i = 0; i < save.explorerCount; ++i)
            world.explorerWorkers.AddWorker(Worker_Group_Type::Explorer, false,
                                            std::to_string(world.explorerWorkers.datas.size()), "");
    save.isExplorerMigrated = true;
}

void Save_Migrations::MigrateMuseum(Save& save) {
    // The copy replaces world 0's museum whole, so a second run would overwrite what was gained
    // there since.
    if (save.isMuseumMigrated) return;
    // The old global museum belonged to the first world.
    if (Save::Data* w0 = save.GetWorldData(0)) w0->museum_Inventory = save.museum_Inventory;
    save.isMuseumMigrated = true;
}

void Save_Migrations::MigrateFirstHouse(Save& save) {
    if (save.isFirstHouseBuiltUIDMigrated) return;
    if (Save::Data* w0 = save.GetWorldData(0)) w0->firstHouseBuiltUID = save.firstHouseBuiltUID;
    save.isFirstHouseBuiltUIDMigrated = true;
}

void Save_Migrations::RemoveBlankFeatures(Save& save) {
    auto blank = [](const std::string& s) {
        // An empty name counts as blank too. The unsigned char matters because isspace is
        // undefined for negative values.
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
    };
    std::erase_if(save.readyToUnlockedFeatures, blank);
    std::erase_if(save.unlockedFeatures, blank);
}

}  // namespace game
