/*
 * Gathers the nodes standing on a building site's land and announces when all of them have been
 * cleared. The zone's second init phase starts the set-up: portals and dungeons wipe their spot at
 * once, building sites collect the land nodes as stumps and listen to each, and other nodes count
 * as cleaned straight away. Treasure holes and bosses are kept in lists of their own, so isCleaned
 * speaks for the stumps alone and IsSpecialClean for the rest. The set-up completes once, guarded
 * by isInit.
 */
#include "game/world/object_resources_clean_detector.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/world/king_anchor.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_priority_container.h"
#include "game/world/site_marker.h"
#include "game/world/zone.h"

namespace game {

Object_Resources_Clean_Detector::NoArgStatic Object_Resources_Clean_Detector::onCleanedStatic;
Object_Resources_Clean_Detector::OnPriorityInit Object_Resources_Clean_Detector::onPriorityInit;
Object_Resources_Clean_Detector::OnPrioritySpecialInit Object_Resources_Clean_Detector::onPrioritySpecialInit;

namespace {
constexpr float kSpotClear = 99999;

// The collider may sit on a child of the node, so the search goes up through the parents.
Site_Node* NodeOf(eng::Collider& c) { return c.entity().GetComponentInParent<Site_Node>(); }

bool IsLandNodeType(Worker_Group_Type t) {
    return t != Worker_Group_Type::Builder && t != Worker_Group_Type::Farmer && t != Worker_Group_Type::Explorer;
}
}  // namespace

void Object_Resources_Clean_Detector::OnCreate() {
    isInit = false;
    stumps.clear();
    Listen(Zone::onInitPhase2, [this] { World_onInitPhase2(); });
    Listen(Object_Resources::onAddStump, [this](Object_Resources* node) { Object_Resources_onAddStump(node); });
    if (!object_Resources) object_Resources = entity().GetComponent<Site_Node>();
}

bool Object_Resources_Clean_Detector::Contains(const std::vector<eng::Ref<Site_Node>>& list, const Site_Node* n) {
    return std::any_of(list.begin(), list.end(), [n](const eng::Ref<Site_Node>& r) { return r.get() == n; });
}

void Object_Resources_Clean_Detector::World_onInitPhase2() { OnSaveDataLoaded(); }

void Object_Resources_Clean_Detector::OnSaveDataLoaded() {
    // The zone event and the repeating retry both lead here, so a finished set-up must ignore
    // further calls.
    if (isInit) return;
    Site_Node* own = object_Resources.get();
    if (own && (own->HasPortal() || own->HasDungeon())) {
        ClearSpot();
    } else if (!own || own->IsBuilderSite()) {
        // Without a detector, or with isNotStoreStump set, nothing is collected; the stump list
        // stays empty and FinishSiteSetUp treats the land as cleaned. A failed collection leaves
        // isInit false so that the next try can go on.
        if (detector && !isNotStoreStump && !CollectLand()) {
            RetryWhilePostponed();
            return;
        }
        FinishSiteSetUp();
    } else {
        isInit = true;
        isCleaned = true;
    }
    CancelCall(retryCall_);
}

// A site postponed by markers of the zone that spawns over time at a load would otherwise wait
// for a further zone to open, unlike in the run that made the save: it looks again each second.
void Object_Resources_Clean_Detector::RetryWhilePostponed() {
    // A retry that fails again comes back here while the repeating call is still running; without
    // this test each failure would add another.
    if (IsCallPending(retryCall_)) return;
    retryCall_ = CallRepeating(1, 1, [this] { OnSaveDataLoaded(); });
}

void Object_Resources_Clean_Detector::ClearSpot() {
    if (detector) {
        auto hits = world().Service<eng::Physics>().OverlapSphere(detector->transform().position(), detectRange);
        for (eng::Collider* c : hits) {
            if (auto* marker = c->entity().GetComponent<Site_Marker>()) {
                // A marker's node does not exist yet, so it is marked dead in advance instead of
                // being struck.
                marker->SetAsDeadBeforeItSpawn();
                continue;
            }
            Site_Node* n = NodeOf(*c);
            if (!n || n == object_Resources.get() || n->m_IsClean()) continue;
            const Worker_Group_Type t = n->m_WorkerGroupType();
            if (t == Worker_Group_Type::Builder || t == Worker_Group_Type::Farmer) continue;
            if (n->HasTreasureHole() || n->HasPortal() || n->HasDungeon()) continue;
            // The node is felled first and its stump cleared second, both without a worker.
            n->Gathering(kSpotClear, nullptr);
            n->Cleaning(kSpotClear, nullptr);
        }
    }
    isInit = true;
    isCleaned = true;
}

bool Object_Resources_Clean_Detector::CollectLand() {
    auto hits = world().Service<eng::Physics>().OverlapSphere(detector->transform().position(), detectRange);
    const bool ownIsDecoration = object_Resources && object_Resources->IsDecoration();
    for (eng::Collider* c : hits) {
        // A marker means a node is still to appear, so the scan is given up. What was added before
        // this point stays listed, and the duplicate checks keep the next scan from adding it
        // twice.
        if (c->entity().GetComponent<Site_Marker>()) return false;
        Site_Node* n = NodeOf(*c);
        AddSpecial(*c, n);
        if (!n) continue;
        if (n == object_Resources.get() || n->m_IsClean() || !IsLandNodeType(n->m_WorkerGroupType())) continue;
        if (n->HasTreasureHole() || n->HasPortal()) continue;
        if (!Contains(stumps, n)) stumps.emplace_back(n);
        // Land nodes are opened to workers because the site needs them gone; around a decoration
        // they keep the setting they had.
        if (!ownIsDecoration) n->m_IsCannotBeAttack(false);
    }
    // Reached only when the whole scan met no marker. CollectWayToKing does not check for
    // duplicates, so running it on every failed try would list the same nodes repeatedly.
    if (auto* container = entity().GetComponent<Object_Resources_Priority_Container>()) CollectWayToKing(*container);
    return true;
}

// A treasure hole on the land, or a boss standing on it, must be done before the land counts.
void Object_Resources_Clean_Detector::AddSpecial(eng::Collider& c, Site_Node* n) {
    // The node may be null here, as a boss's collider need not belong to one. The event goes out
    // for each hit, also when the hole or boss is already listed.
    if (n && n->HasTreasureHole()) {
        if (!Contains(treasureHoles, n)) treasureHoles.emplace_back(n);
        onPrioritySpecialInit(this);
        return;
    }
    Beast_Base* b = c.entity().GetComponentInParent<Beast_Base>();
    if (!b || !b->m_IsBoss()) return;
    if (std::none_of(boss.begin(), boss.end(), [b](const eng::Ref<Beast_Base>& r) { return r.get() == b; }))
        boss.emplace_back(b);
    onPrioritySpecialInit(this);
}

void Object_Resources_Clean_Detector::CollectWayToKing(Object_Resources_Priority_Container& container) {
    // Takes the land nodes along the straight line from the site to the king, in addition to those
    // inside the detector's range.
    auto hits = world().Service<eng::Physics>().OverlapCapsule(transform().position(), King_Anchor::Of(world()).Position(), 1);
    for (eng::Collider* c : hits) {
        Site_Node* n = NodeOf(*c);
        if (n && IsLandNodeType(n->m_WorkerGroupType())) container.containers.emplace_back(n);
    }
}

void Object_Resources_Clean_Detector::FinishSiteSetUp() {
    auto* container = entity().GetComponent<Object_Resources_Priority_Container>();
    // Bare land is reported through onCleaned alone, without onCleanedStatic. This happens before
    // isInit is set, so m_IsReadyToClean still answers false to those listeners.
    if (stumps.empty()) {
        isCleaned = true;
        onCleaned();
    } else {
        for (const eng::Ref<Site_Node>& s : stumps) {
            if (!s) continue;
            if (container && !Contains(container->containers, s.get())) container->containers.push_back(s);
            s->ListenClean(*this, [this] { ObjRes_onClean(); });
        }
    }
    // The container is null for a site that has none, and listeners must allow for that.
    onPriorityInit(container);
    isInit = true;
}

void Object_Resources_Clean_Detector::Object_Resources_onAddStump(Site_Node* node) {
    // The event is shared by all nodes, so each detector reacts only to stumps in its own list and
    // passes on the type of its own site.
    if (node && object_Resources && Contains(stumps, node)) node->AddStump(object_Resources->m_WorkerGroupType());
}

void Object_Resources_Clean_Detector::ObjRes_onClean() {
    // Every cleaned stump triggers this check. With three stumps, the first two calls return here
    // and the third announces; a stump whose node is gone counts as cleared.
    for (const eng::Ref<Site_Node>& s : stumps)
        if (s && !s->m_IsClean()) return;
    isCleaned = true;
    onCleaned();
    onCleanedStatic();
}

void Object_Resources_Clean_Detector::FireEventWhenTargeted() {
    // Repeats onCleaned for land that is already done, provided no hole or boss remains. The
    // static event is not sent again.
    if (IsSpecialClean() && isCleaned) onCleaned();
}

// Empty lists and entries that no longer exist count as done.
bool Object_Resources_Clean_Detector::IsSpecialClean() const {
    for (const eng::Ref<Site_Node>& h : treasureHoles)
        if (h && h->m_IsAlive()) return false;
    for (const eng::Ref<Beast_Base>& b : boss)
        if (b && !b->m_IsDead()) return false;
    return true;
}

bool Object_Resources_Clean_Detector::m_IsReadyToClean() const {
    if (!IsSpecialClean() || !isInit) return false;
    if (isCleaned) return true;
    // Ready means felled, not cleared: with two trees cut down and their stumps still there, this
    // returns true while isCleaned is false.
    for (const eng::Ref<Site_Node>& s : stumps)
        if (s && s->m_IsAlive()) return false;
    return true;
}

Site_Node* Object_Resources_Clean_Detector::GetStumpRemaining() const {
    // The first uncleared node in the order of collection, which may still be standing.
    for (const eng::Ref<Site_Node>& s : stumps)
        if (s && !s->m_IsClean()) return s.get();
    return nullptr;
}

std::vector<Site_Node*> Object_Resources_Clean_Detector::GetAllStumpRemaining() const {
    std::vector<Site_Node*> out;
    for (const eng::Ref<Site_Node>& s : stumps)
        if (s && !s->m_IsClean()) out.push_back(s.get());
    return out;
}

}  // namespace game
