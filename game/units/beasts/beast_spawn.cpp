#include "game/units/beasts/beast_spawn.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_regeneration.h"
#include "game/units/beasts/beast_respawn.h"
#include "game/units/king.h"
#include "game/units/request_orders.h"
#include "game/world/world_controller.h"

namespace game {
namespace {

// The rows the spawner reads: the first always, a later one once the discovery has passed its
// level's need and it is the level asked for (any level in a fill-up). Reads as many rows as the
// table has.
std::vector<const Beast_Spawn_List::Data*> TakenRows(const Beast_Spawn_List& table, float discovery, int lv) {
    std::vector<const Beast_Spawn_List::Data*> rows;
    for (std::size_t k = 0; k < table.datas.size(); ++k) {
        const int level = static_cast<int>(k) + 1;
        if (k == 0 || (discovery > table.GetDiscoveryPercentageNeedByLevel(level) && (lv == level || lv < 1)))
            rows.push_back(&table.datas[k]);
    }
    return rows;
}

// Column j's kinds over the rows, in row order, each once, empty cells dropped.
std::vector<std::string> KindsOfColumn(const std::vector<const Beast_Spawn_List::Data*>& rows, int j) {
    std::vector<std::string> kinds;
    for (const Beast_Spawn_List::Data* row : rows) {
        const std::string* mob = const_cast<Beast_Spawn_List::Data*>(row)->HuntedMob(j);
        if (mob && !mob->empty() && std::find(kinds.begin(), kinds.end(), *mob) == kinds.end()) kinds.push_back(*mob);
    }
    return kinds;
}

}  // namespace

void Beast_Spawn::OnCreate() {
    SetInstance();
    Listen(World_Controller::onInit, [this] { Generate(0, 0); });
    Listen(Request_Orders::onOrderOnBeasts, [this](const game::Order&) { Generate(0, 0); });
}

std::array<int, Beast_Spawn::kColumns> Beast_Spawn::ColumnAmounts() const {
    return {lv1InitialSpawnMaxAmount, lv2InitialSpawnMaxAmount, lv3InitialSpawnMaxAmount, lv4InitialSpawnMaxAmount,
            lv5InitialSpawnMaxAmount};
}

std::vector<Beast_Spawn::Order> Beast_Spawn::Plan(const Beast_Spawn_List& table, float discovery, int lv,
                                                  int needAmount, const std::array<int, kColumns>& columnAmounts) {
    const auto rows = TakenRows(table, discovery, lv);
    std::vector<Order> plan;
    // A fill-up tops each kind up to its column's amount; a hunt short of prey gets needAmount
    // more of every kind the rows offer.
    for (int j = 0; j < kColumns; ++j) {
        const int amount = needAmount > 0 ? needAmount : columnAmounts[static_cast<std::size_t>(j)];
        if (amount <= 0) continue;
        for (const std::string& uid : KindsOfColumn(rows, j)) plan.push_back({uid, amount});
    }
    return plan;
}

void Beast_Spawn::Generate(int lv, int needAmount) {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    if (!db) return;
    King* king = King::Of(world());
    const float discovery = king ? king->king_Discovery.GetDiscoveryPercentage() : 0;
    for (const Order& order : Plan(db->beast_Spawn_List, discovery, lv, needAmount, ColumnAmounts())) {
        for (int i = 0; i < order.amount; ++i) {
            if (needAmount < 1 && CountOfKind(order.uid) >= order.amount) break;
            if (!Create(order.uid, *db)) break;  // no template for that kind
        }
    }
}

int Beast_Spawn::CountOfKind(const std::string& uid) {
    King* king = King::Of(world());
    int count = king ? king->GetBeastCount(uid) : 0;
    // Beasts made here register with the King on their first frame; count those not yet in.
    for (const eng::Ref<Beast>& ref : spawned_) {
        Beast* b = ref.get();
        if (!b || !b->beast_Data || b->beast_Data->uid != uid) continue;
        if (!king || std::find(king->allBeast.begin(), king->allBeast.end(), ref) == king->allBeast.end()) ++count;
    }
    return count;
}

Beast* Beast_Spawn::Create(const std::string& uid, Game_Database& db) {
    const Beast_Prefab* prefab = db.GetBeastPrefabByUID(uid);
    eng::Entity* e = prefab ? world().Instantiate(prefab->name, toParent ? &toParent->transform() : nullptr) : nullptr;
    Beast* beast = e ? e->GetComponent<Beast>() : nullptr;
    if (!beast) {
        eng::Log::Warning("Beast_Spawn >> no beast template for " + uid);
        if (e) world().Destroy(*e);
        return nullptr;
    }
    beast->beast_Spawn = this;
    // A spawned beast comes back after its death, and may heal itself.
    if (!beast->beast_Respawn) {
        auto& respawn = e->AddComponent<Beast_Respawn>();
        respawn.beast = beast;
        beast->beast_Respawn = &respawn;
    }
    if (!beast->beast_Regeneration) {
        auto& regen = e->AddComponent<Beast_Regeneration>();
        regen.beast = beast;
        beast->beast_Regeneration = &regen;
    }
    const Beast_Data* data = db.GetBeastData(uid);
    e->transform().SetPosition(GetRandomSpawnPointTransform(data ? data->level : 1));
    spawned_.emplace_back(beast);
    return beast;
}

eng::Vec3 Beast_Spawn::GetRandomSpawnPointTransform(int level) {
    const float mins[] = {minRangeLv1, minRangeLv2, minRangeLv3, minRangeLv4, minRangeLv5};
    const float maxs[] = {maxRangeLv1, maxRangeLv2, maxRangeLv3, maxRangeLv4, maxRangeLv5};
    const std::size_t i = level >= 2 && level <= kColumns ? static_cast<std::size_t>(level - 1) : 0;
    const float min = mins[i], max = maxs[i];
    eng::Random& random = eng::Random::Global();
    const eng::NavMesh& nav = world().Service<eng::NavMesh>();
    eng::Vec3 p;
    for (int tries = 0; tries <= kPointTries; ++tries) {
        p = {random.Range(-max, max), 0, random.Range(-max, max)};
        eng::NavHit hit;
        if (tries == kPointTries) break;  // the last is taken as drawn
        if (nav.SamplePosition(p, kOnMesh, hit) && eng::Vec3::Distance(p, {}) >= min) break;
    }
    return p;
}

}  // namespace game
