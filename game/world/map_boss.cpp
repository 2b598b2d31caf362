/*
 * Shows one boss of a chain at a time and moves on when it dies. World init hides them all and
 * shows the one the save points to; the death of a listed boss raises the saved count, and a
 * routine shows the next after a delay. That count doubles as the index into the chain, so
 * reordering the chain changes where existing saves resume.
 */
#include "game/world/map_boss.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "game/foundation/save.h"
#include "game/world/beast_base.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/world_controller.h"

namespace game {

void Map_Boss::OnCreate() {
    Listen(World_Controller::onInit, [this] { WorldReady(); });
    Listen(Beast_Base::onDead, [this](Beast_Base* b) { BeastDead(b); });
}

int Map_Boss::CurrentWorld() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    return holder && holder->m_Save() ? holder->m_Save()->currentWorld : 0;
}

Map_Boss_Inventory* Map_Boss::Inventory() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save::Data* data = holder && holder->m_Save() ? holder->m_Save()->GetWorldData() : nullptr;
    return data ? &data->map_Boss_Inventory : nullptr;
}

// An index past the end shows nothing, which keeps a finished chain hidden after loading: three
// bosses with three kills ask for index 3.
void Map_Boss::Show(int index) {
    if (index < 0 || index >= static_cast<int>(boss.size())) return;
    if (Beast_Base* b = boss[static_cast<std::size_t>(index)].get()) b->entity().SetActive(true);
}

void Map_Boss::WorldReady() {
    if (boss.empty()) return;
    for (auto& b : boss) {
        if (!b) continue;
        b->entity().SetActive(false);
        if (auto* fog = b->fog_Of_War_Object_SetActive.get()) fog->ReviveFromDead();
    }
    Map_Boss_Inventory* inventory = Inventory();
    const Map_Boss_Inventory::Data* row = inventory ? inventory->GetData(CurrentWorld()) : nullptr;
    // No row means no kill is recorded for this world, so the chain starts at its first boss.
    Show(row ? row->bossIndex : 0);
}

void Map_Boss::BeastDead(Beast_Base* beast) {
    bool match = false;
    for (auto& b : boss) match = match || (b && b.get() == beast);
    Map_Boss_Inventory* inventory = Inventory();
    if (!match || !inventory) return;
    inventory->BossKilled(CurrentWorld());
    // The row exists by now, since BossKilled adds it when missing; a first kill gives index 1.
    const int next = inventory->GetData(CurrentWorld())->bossIndex;
    if (next >= static_cast<int>(boss.size())) return;  // the chain is done
    StopRoutine(waitCoroutine);
    waitCoroutine = StartRoutine(WaitThenShow(next));
}

eng::Routine Map_Boss::WaitThenShow(int index) {
    float left = kNextBossDelay;
    while (left > 0) {
        co_await eng::NextFrame{};
        left -= eng::Time::Get().deltaTime;
    }
    Show(index);
}

}  // namespace game
