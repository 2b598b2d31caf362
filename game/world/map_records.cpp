// Operations of the world map's saved records (their fields live with the save).
#include <algorithm>
#include <iterator>

#include "game/foundation/object_resources_data.h"
#include "game/foundation/world_map_records.h"
#include "game/world/beast_base.h"
#include "game/world/per_world.h"
#include "game/world/resources_drop.h"

namespace game {

eng::StaticEvent<> Stump_Inventory::onCleaned;

// The first entry for a uid wins: adding it again with another type changes nothing.
void Stump_Inventory::AddData(const std::string& uid, Worker_Group_Type type) {
    for (const Data& d : datas)
        if (d.uid == uid) return;
    datas.push_back({uid, type});
}

void Stump_Inventory::Clean(const std::string& uid) {
    // Runs backwards so that an erase does not make the loop skip an entry; testing before the
    // decrement lets the unsigned index stop after 0. The event follows each erase, so listeners
    // see the list without that stump.
    for (std::size_t i = datas.size(); i-- > 0;) {
        if (datas[i].uid != uid) continue;
        datas.erase(datas.begin() + static_cast<std::ptrdiff_t>(i));
        onCleaned.Invoke();
    }
}

bool Stump_Inventory::IsHadUncleanStumpSpecificType(Worker_Group_Type type) const {
    for (const Data& d : datas)
        if (d.worker_Group_Type == type) return true;
    return false;
}

Stump_Inventory::Data* Stump_Inventory::GetData(const std::string& uid, Worker_Group_Type type) {
    for (Data& d : datas)
        if (d.uid == uid && d.worker_Group_Type == type) return &d;
    return nullptr;
}

namespace {
// Beasts are recorded too, but they are not among the world's revealable things: a wild beast
// takes a new key at every start and every respawn.
bool IsPlace(const std::string& key) { return key.rfind(Beast_Base::kKeyPrefix, 0) != 0; }
}  // namespace

// Keeps the cached count in step without a full recount. Whether the cache was current must be
// read before Set, which can move the revision. With 5 places counted, a new place makes 6; a new
// beast leaves 5, but the revision is still taken over so the cache stays valid.
void Fog_Of_War_Inventory::AddData(const std::string& uid) {
    const bool counted = countedRevision_ == datas.revision();
    datas.Set(uid, false);
    if (!counted || countedRevision_ == datas.revision()) return;  // stale anyway, or no new key
    revealedPlaces_ += IsPlace(uid) ? 1 : 0;
    countedRevision_ = datas.revision();
}

// Recounts only when the keys have changed since the last count, so repeated calls are cheap.
int Fog_Of_War_Inventory::RevealedPlaces() const {
    if (countedRevision_ != datas.revision()) {
        const auto& keys = datas.keys();
        revealedPlaces_ = static_cast<int>(std::count_if(keys.begin(), keys.end(), IsPlace));
        countedRevision_ = datas.revision();
    }
    return revealedPlaces_;
}

const Fog_Of_War_Inventory::FoWSaveData* Fog_Of_War_Inventory::GetFoWSaveData(const std::string& uid) const {
    return fowSaveDatas.Find(uid);
}

void Fog_Of_War_Inventory::UpdateFoWSaveData(const std::string& uid, std::vector<std::uint8_t> texture2D) {
    fowSaveDatas[uid].texture2D = std::move(texture2D);
}

// The pointer leads into datas and may dangle once BossKilled adds a row for another world.
Map_Boss_Inventory::Data* Map_Boss_Inventory::GetData(int worldIndex) {
    for (Data& d : datas)
        if (d.worldIndex == worldIndex) return &d;
    return nullptr;
}

// A world gets its row with its first kill, already at 1.
void Map_Boss_Inventory::BossKilled(int worldIndex) {
    if (Data* d = GetData(worldIndex)) ++d->bossIndex;
    else datas.push_back({worldIndex, 1});
}

// Rebuilds the map from node to row numbers when datas has a different length from the one
// indexed. Rows are added in order, so each list is ascending, which Picked relies on. Rows
// without a live node are left out of the map but stay in datas.
void Resources_Drop_Inventory::Reindex() {
    if (indexed_ == datas.size()) return;
    rows_.clear();
    for (std::size_t i = 0; i < datas.size(); ++i)
        if (const eng::Component* node = datas[i].m_ObjectResources.get()) rows_[node].push_back(i);
    indexed_ = datas.size();
}

void Resources_Drop_Inventory::AddDropData(const Data& data) {
    // Must come before the push: indexed_ is set to the new length below, which would hide rows
    // the index had not yet taken in.
    Reindex();
    datas.push_back(data);
    if (const eng::Component* node = data.m_ObjectResources.get()) rows_[node].push_back(datas.size() - 1);
    indexed_ = datas.size();
}

void Resources_Drop_Inventory::Picked(const Data& data) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) {
        return d.m_ResourcesDrop == data.m_ResourcesDrop && d.dropPos == data.dropPos;
    });
    if (it == datas.end()) return;
    // The index has to match datas before the erase, or the shifting below would start from wrong
    // row numbers.
    Reindex();
    const std::size_t row = static_cast<std::size_t>(it - datas.begin());
    datas.erase(it);
    // The rows past the one gone move up by one; its node may be dead, so every list is looked at.
    for (auto node = rows_.begin(); node != rows_.end();) {
        std::vector<std::size_t>& rows = node->second;
        // Removing row 2 turns a list of 1, 2, 5 into 1, 4: the match is dropped and later numbers
        // fall by one. A list holding only row 2 becomes empty, and its map entry goes too.
        auto past = std::lower_bound(rows.begin(), rows.end(), row);
        if (past != rows.end() && *past == row) past = rows.erase(past);
        for (; past != rows.end(); ++past) --*past;
        node = rows.empty() ? rows_.erase(node) : std::next(node);
    }
    indexed_ = datas.size();
}

Resources_Drop_Inventory::Data* Resources_Drop_Inventory::GetDropData(const eng::Component* node) {
    const std::vector<Data*> free = GetDropDatas(node);
    return free.empty() ? nullptr : free.front();
}

// Gives the node's drops that no worker has taken, in the order they were added. The pointers lead
// into datas, so use them before the next AddDropData or Picked.
std::vector<Resources_Drop_Inventory::Data*> Resources_Drop_Inventory::GetDropDatas(const eng::Component* node) {
    std::vector<Data*> out;
    if (!node) return out;
    Reindex();
    const auto found = rows_.find(node);
    if (found == rows_.end()) return out;
    // A dead node's address may be a new node's: its old rows hold a null link and are passed by.
    for (const std::size_t row : found->second)
        if (Data& d = datas[row]; d.m_ObjectResources.get() == node && !d.m_Worker) out.push_back(&d);
    return out;
}

// Beast keys are not indexed, so this scans the rows. An empty beastUID finds nothing; without
// that check it would match any free row whose beast is empty.
Resources_Drop_Inventory::Data* Resources_Drop_Inventory::GetDropDataOfBeast(const std::string& beastUID) {
    for (Data& d : datas)
        if (!beastUID.empty() && d.beast == beastUID && !d.m_Worker) return &d;
    return nullptr;
}

std::vector<Resources_Drop_Inventory::Data*> Resources_Drop_Inventory::GetDropDatasOfBeast(const std::string& beastUID) {
    std::vector<Data*> out;
    for (Data& d : datas)
        if (!beastUID.empty() && d.beast == beastUID && !d.m_Worker) out.push_back(&d);
    return out;
}

// Without an entry for the world, the object's own base part serves as the skin. The result is a
// copy, so changing it leaves the data untouched.
Object_Resources_Data::TierSkinData Object_Resources_Data::GetTierSkin(int world) const {
    if (const TierSkinData* skin = PerWorldEntry(tierSkinDatas, world, "Object_Resources_Data >> " + uid + " >> tierSkinDatas"))
        return *skin;
    return static_cast<const TierSkinData&>(*this);
}

}  // namespace game
