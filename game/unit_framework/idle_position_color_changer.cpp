/*
 * Gives a ground sprite the colour of its kind for the current world. Both enabling and the
 * world's onInit signal lead to RefreshColor, which returns without effect until save, world and
 * sprite are there. isRefreshColor then blocks further runs.
 */
#include "game/unit_framework/idle_position_color_changer.h"

#include <vector>

#include "engine/scene/entity.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/foundation/world_signals.h"

namespace game {
namespace {

// A pointer to member names the list without needing a database, so the table can be constexpr.
struct Colour_List {
    std::vector<eng::Color> Game_Database::*list;
    const char* name;
};

// By IdlePositionType, in its order.
constexpr Colour_List kLists[] = {
    {&Game_Database::workerGroupIdlePositionColors, "workerGroupIdlePositionColors"},
    {&Game_Database::wandererIdlePositionColors, "wandererIdlePositionColors"},
    {&Game_Database::specialWorkerIdlePositionColors, "specialWorkerIdlePositionColors"},
    {&Game_Database::kingGroundColors, "kingGroundColors"},
    {&Game_Database::buildingGroundColors, "buildingGroundColors"},
    {&Game_Database::museumGroundColors, "museumGroundColors"},
    {&Game_Database::portalGroundColors, "portalGroundColors"},
    {&Game_Database::baseMapGroundColors, "baseMapGroundColors"},
    {&Game_Database::subMapGroundColors, "subMapGroundColors"},
};

}  // namespace

void Idle_Position_Color_Changer::OnCreate() {
    isInit = false;
    isRefreshColor = false;
    Listen(World_Signals::onInit, [this] {
        // Only the first signal counts, even if RefreshColor could not tint yet; after that the
        // next enable tries again.
        if (isInit) return;
        isInit = true;
        RefreshColor();
    });
}

void Idle_Position_Color_Changer::OnEnable() {
    if (!isRefreshColor) RefreshColor();
}

void Idle_Position_Color_Changer::RefreshColor() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Save* save = holder ? holder->m_Save() : nullptr;
    eng::SpriteRenderer* renderer = spriteRenderer.get();
    // Without its sprite yet (enabled before it was set up) it waits for the next occasion.
    if (isRefreshColor || !save || save->currentWorld < 0 || !renderer) return;
    // The enum value is the table index: museum is 5 and picks the sixth entry,
    // museumGroundColors. The two orders must stay in step.
    const auto kind = static_cast<std::size_t>(idlePositionType);
    const Game_Database* db = holder->m_GameDatabase();
    if (db && kind < std::size(kLists)) {
        const std::vector<eng::Color>& colours = db->*kLists[kind].list;
        if (!colours.empty())
            renderer->color = colours[static_cast<std::size_t>(db->WorldIndex(colours.size(), kLists[kind].name))];
    }
    // Set even when no colour was found, so a kind without colours is not looked up at every
    // enable.
    isRefreshColor = true;
}

// An object without a renderer of its own keeps the one already assigned. Nothing is tinted here.
void Idle_Position_Color_Changer::FetchSpriteRenderer() {
    if (auto* own = entity().GetComponent<eng::SpriteRenderer>()) spriteRenderer = own;
}

}  // namespace game
