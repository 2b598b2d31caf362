#pragma once
// What lives for the whole run of the app: the one save object and the design data. Every
// play scene hands them to its holder.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/foundation/design_data.h"
#include "game/foundation/save.h"
#include "game/world/world_content_check.h"

namespace game {

struct Game_Session {
    std::shared_ptr<Save> save = std::make_shared<Save>(Save::Shipped());
    std::shared_ptr<Design_Data> design;
    // Headless runs have nobody to accept the terms: the gate stays shut and unanswered.
    bool skipTermsGate = false;
    // Started with --debug: the play scene has the debug panel (a debug build always has it).
    bool isDebugFlag = false;
    // Started with --autoplay: every play scene has the headless player, with this seed.
    std::optional<std::uint64_t> autoplaySeed;
    // Started with --stay: that player never travels, so a run measures one world.
    bool autoplayStays = false;
    // Started with --auto-order or --autoplay: the debug panel's start, which switches automatic
    // ordering off, leaves it on.
    bool isAutoOrderFlag = false;
    // The world layouts the start's content check read: the first world built takes its own.
    std::shared_ptr<Read_World_Layouts> readLayouts;
};

}  // namespace game
