// Newcomers and visitors at the King: their bodies filed by role, the offer bubble over those
// waiting idle, sending them away (walking off or vanishing), the clean-up when they are gone,
// and the first newcomers of a new world after the intro. The bubble and the walk-out point
// belong to the visitors above: the King raises onOfferBubble and asks wanderOutPoint.
#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_facing.h"
#include "game/units/beasts/hunter.h"
#include "game/units/king.h"
#include "game/units/unit_templates.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"
#include "game/world/center_point_group.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/fog_of_war_temporary_revealer_container.h"
#include "game/world/map_feedback.h"
#include "game/units/groups/king_groups.h"

namespace game {
namespace {

using T = Worker_Group_Type;

// Null doubles as "no role": AddWanderingWorker tests for it to tell a newcomer, who keeps a
// worker class, from a visitor, whose role replaces the class.
T RoleOf(Deck_Data::Deck_Action action) {
    using A = Deck_Data::Deck_Action;
    switch (action) {
        case A::NewWorkerIAP: return T::IAP;
        case A::Explore: return T::Explorer;
        case A::Merchant: return T::Merchant;
        case A::Wiseman: return T::Wiseman;
        case A::Dailyman: return T::Dailyman;
        default: return T::Null;  // a newcomer
    }
}

// Compares by address, so refs whose worker is gone are left in the list. The result tells whether
// w was listed, which SendAway uses to find the holder it belonged to.
bool Take(std::vector<eng::Ref<Worker>>& list, const Worker& w) {
    return std::erase_if(list, [&](const eng::Ref<Worker>& r) { return r.get() == &w; }) > 0;
}

// Needs a live w: a null one would match any ref whose worker is gone.
bool Holds(const std::vector<eng::Ref<Worker>>& list, const Worker* w) {
    return std::any_of(list.begin(), list.end(), [&](const eng::Ref<Worker>& r) { return r.get() == w; });
}

bool IsIdle(Worker& w) { return w.m_ObjectState().m_State() == Object_State::State::Idle; }

}  // namespace

King::OnOfferBubble King::onOfferBubble;
eng::Static<std::function<eng::Vec3()>> King::wanderOutPoint;

// The role decides first; type counts only for a newcomer, whose role is Null and falls to the
// default. Null without a holder or database.
const Worker_Data* King::VisitorData(T role, T type) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    if (!db) return nullptr;
    switch (role) {
        case T::IAP: return &db->m_IAPWorker01();
        case T::Explorer: return &db->m_ExplorerWorker();
        case T::Merchant: return &db->m_MerchantWorker();
        case T::Wiseman: return &db->m_WisemanWorker();
        case T::Dailyman: return &db->m_DailymanWorker();
        default: return db->GetWorkerByType(type);
    }
}

// Builds one body and files it by role. For a visitor the role stands in for type throughout, so a
// Merchant step gives a merchant whatever type was passed. A Dailyman has no holder: he stands
// under the King and is filed in no list here. The step is read but not stored on the worker, so a
// caller that needs it there sets it. Never returns null.
Worker* King::AddWanderingWorker(T type, eng::Entity* parentTo, eng::Vec3 particlePos, const Deck_Data::Data::Step& step) {
    const T role = RoleOf(step.deck_Action);
    const bool newcomer = role == T::Null;
    eng::Entity* holderParent = nullptr;
    switch (role) {
        case T::IAP: holderParent = king_IAP_Worker_Holder ? king_IAP_Worker_Holder->parentTo.get() : nullptr; break;
        case T::Explorer: holderParent = king_Explorer_Worker_Holder ? king_Explorer_Worker_Holder->parentTo.get() : nullptr; break;
        case T::Merchant: holderParent = king_Merchant_Worker_Holder ? king_Merchant_Worker_Holder->parentTo.get() : nullptr; break;
        case T::Wiseman: holderParent = king_Wiseman_Worker_Holder ? king_Wiseman_Worker_Holder->parentTo.get() : nullptr; break;
        default: break;
    }
    // parentTo serves newcomers alone, visitors go under their holder's parent; with neither, the
    // body hangs under the King himself.
    eng::Entity* parent = newcomer ? parentTo : holderParent;
    eng::Transform* under = parent ? &parent->transform() : &transform();
    Worker& w = NewBody(newcomer ? type : role, under);
    w.transform().SetPosition(particlePos);
    Map_Feedback::Puff(world(), particlePos, 1);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    const float speed = Worker::RandomMoveSpeed(settings);
    // Visitors skip the draw, as the test for a newcomer comes first.
    const bool female = newcomer && eng::Random::Global().Range(0, 2) == 1;
    w.Initialize(VisitorData(role, type), newcomer ? type : role, speed, nullptr, female);
    DressWorker(w, newcomer ? type : role, std::string());  // no colour until hired
    switch (role) {
        case T::Null:
            w.entity().SetName("Worker (" + std::string(NameOf(type)) + ")");
            newcomerWorkers.emplace_back(&w);
            break;
        case T::IAP:
            w.entity().SetName("IAP Worker");
            if (king_IAP_Worker_Holder) king_IAP_Worker_Holder->workers.emplace_back(&w);
            break;
        case T::Explorer:
            w.entity().SetName("Explorer Worker");
            if (king_Explorer_Worker_Holder) king_Explorer_Worker_Holder->workers.emplace_back(&w);
            break;
        case T::Merchant:
            w.entity().SetName("Merchant Worker");
            if (king_Merchant_Worker_Holder) king_Merchant_Worker_Holder->workers.emplace_back(&w);
            break;
        case T::Wiseman:
            w.entity().SetName("Wiseman Worker");
            // Healers are filed apart from the other wisemen, by the step's code "heal"; SendAway
            // therefore has to look in both lists.
            if (King_Wiseman_Worker_Holder* wise = king_Wiseman_Worker_Holder.get())
                (step.actionCode == "heal" ? wise->wisemanHealers : wise->wisemans).emplace_back(&w);
            break;
        default: w.entity().SetName("Dailyman Worker"); break;
    }
    if (Hunter* hunter = w.entity().GetComponent<Hunter>()) hunter->PreInitialize();
    if (Worker_Hurt* hurt = w.m_WorkerHurt()) hurt->Initialize(false);
    if (role != T::Explorer)
        Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(w.entity(), true, kVisitorFogScale, true);
    return &w;
}

// Two outcomes. With isNotWalkOut the visitors stay by the King and get an offer bubble again;
// otherwise each is sent off, and the group goes too once it has no workers left.
void King::RejectWanderingWorker(Worker_Group* group, const Walkers& workers, Visitor_Rejection how) {
    if (how.isNotWalkOut) {
        for (const eng::Ref<Worker>& r : workers)
            if (Worker* w = r.get()) w->isIdleAtNearKing = true;
        // One bubble serves the whole list: it stands at the list's centre or its first newcomer.
        for (const eng::Ref<Worker>& r : workers)
            if (Worker* w = r.get()) {
                // The whole list goes along with its first living worker, so readiness is judged
                // for all of them and one bubble is raised, not one for each.
                OnReachKing(*w, &workers);
                break;
            }
        return;
    }
    // SendAway takes workers out of the King's lists, which would upset a loop running over one of
    // those same lists.
    const Walkers leaving = workers;  // the caller's list may be one the King edits
    for (const eng::Ref<Worker>& r : leaving)
        if (Worker* w = r.get()) SendAway(*w, how.isIAPPaid, how.isForceWalkOut);
    // A group that still counts workers stays. An empty one leaves the King's roster before its
    // entity is destroyed, so the roster does not keep an entry for it.
    if (!group || group->WorkerCount() > 0) return;
    auto& roster = King_Groups::Of(world()).worker_Groups;
    std::erase_if(roster, [group](const eng::Ref<Worker_Group>& g) { return g.get() == group; });
    world().Destroy(group->entity());
}

// The same for a single worker. Staying, it is passed on without a list, so its bubble stands over
// itself or the first newcomer; leaving, it is wrapped in a list of one and takes the path above.
void King::RejectWanderingWorker(Worker_Group* group, Worker* worker, Visitor_Rejection how) {
    if (!worker) return;
    if (how.isNotWalkOut) {
        worker->isIdleAtNearKing = true;
        OnReachKing(*worker, nullptr);
        return;
    }
    how.isNotWalkOut = false;
    RejectWanderingWorker(group, Walkers{eng::Ref<Worker>(worker)}, how);
}

// Unfiles the worker at the start of the walk, not at its end, so the King's lists and counts
// leave out a visitor still on the way out. OnReachNowhere does the rest when the worker has gone.
void King::SendAway(Worker& w, bool isIAPPaid, bool isForceWalkOut) {
    bool vanish = false;
    King_Wiseman_Worker_Holder* wise = king_Wiseman_Worker_Holder.get();
    // The first holder that listed the worker ends the search; the branches are empty because Take
    // has already done the removal in the condition.
    if (king_IAP_Worker_Holder && Take(king_IAP_Worker_Holder->workers, w)) {
    } else if (king_Explorer_Worker_Holder && Take(king_Explorer_Worker_Holder->workers, w)) {
    } else if (wise && (Take(wise->wisemans, w) || Take(wise->wisemanHealers, w))) {
    } else if (king_Merchant_Worker_Holder && Take(king_Merchant_Worker_Holder->workers, w)) {
        // Only a merchant can vanish on the spot: not when forced to walk, and not when the action
        // code contains "IAP_". With such a code find returns a position instead of npos, vanish
        // stays false and the merchant walks out.
        vanish = !isForceWalkOut && w.step.actionCode.find("IAP_") == std::string::npos;
    }
    Take(newcomerWorkers, w);
    // A newcomer of the first world that leaves is no longer the one to offer again.
    Take(wanderWorkers, w);
    // A promise left standing could raise an offer over somebody who is already leaving.
    ForgetPendingBubble(&w);
    if (wanderingParentTo) w.transform().SetParent(&wanderingParentTo->transform());
    w.isIdleAtNearKing = false;
    // The walk may outlast the King, so the callback holds a ref and does nothing if he is gone by
    // then.
    eng::Ref<King> self(this);
    auto gone = [self](Worker& v) {
        if (King* k = self.get()) k->OnReachNowhere(v);
    };
    // Vanishing means a target at the worker's own position, with no way to go. Otherwise the
    // visitors' walk-out point is asked if it is set, and a random spawn point serves if not.
    const eng::Vec3 target = vanish                  ? w.transform().position()
                             : wanderOutPoint.get() ? wanderOutPoint.get()()
                                                    : GetRandomSpawnPointTransform();
    w.WanderingToNowhere(gone, target, isIAPPaid);
}

// No list, or a list of fewer than two, is judged by the worker alone. From two on all must stand
// idle, and a worker that is gone does not hold up the others: of three with one gone, the
// remaining two decide.
bool King::IsReadyForBubble(Worker& worker, const Walkers* workers) const {
    if (!workers || workers->size() < 2) return IsIdle(worker);
    return std::all_of(workers->begin(), workers->end(), [](const eng::Ref<Worker>& r) {
        Worker* w = r.get();
        return !w || IsIdle(*w);
    });
}

// Shows the bubble at once or files a promise that PendingBubbles keeps later. The list is copied
// into the promise, since the caller's may not live that long.
void King::OnReachKing(Worker& worker, const Walkers* workers) {
    if (IsReadyForBubble(worker, workers)) {
        ShowOfferBubble(worker, workers);
        return;
    }
    // Still busy: the bubble comes once they stand idle, unless one is already promised.
    const bool promised = std::any_of(pendingBubbles_.begin(), pendingBubbles_.end(), [&](const Pending_Bubble& p) {
        // Being named in another promise's list counts too, so a worker is not promised a second
        // bubble of its own.
        return p.worker.get() == &worker || Holds(p.workers, &worker);
    });
    // isList keeps "no list" apart from "an empty list", because readiness, place and shift depend
    // on whether a list was given.
    if (!promised) pendingBubbles_.push_back({eng::Ref<Worker>(&worker), workers ? *workers : Walkers{}, workers != nullptr});
    // The routine ends when nothing is pending, so the first promise after that has to start it
    // again.
    if (!pendingRoutine_.IsRunning()) pendingRoutine_ = StartRoutine(PendingBubbles());
}

// Works out the place, settles the promises this bubble fulfils, then raises the event. Newcomers
// share the spot of the first living one that is not is2nd, even if the bubble was asked for
// another.
void King::ShowOfferBubble(Worker& worker, const Walkers* workers) {
    const T type = worker.worker_Group_Type;
    // Only newcomers gather under the first of them; a visitor with a role has its own bubble.
    const bool special = type == T::Explorer || type == T::Merchant || type == T::IAP || type == T::King ||
                         type == T::Wiseman || type == T::Dailyman;
    Worker* anchor = nullptr;
    if (!special)
        for (const eng::Ref<Worker>& r : newcomerWorkers)
            if (r && !r->is2nd) {
                anchor = r.get();
                break;
            }
    eng::Vec3 at;
    bool shift = true;
    if (workers) {
        at = anchor ? anchor->transform().position() : Center_Point_Group::GetCenterPoint(workers);
        // A bubble for one visitor is shifted along z; for two or more it stays exactly on the
        // anchor or centre.
        shift = workers->size() <= 1;
    } else {
        at = (anchor ? anchor : &worker)->transform().position();
    }
    if (shift) at.z += kOfferBubbleShift;
    // Settled before the event is raised, so that PendingBubbles does not show the same offer
    // again.
    ForgetPendingBubble(&worker);
    if (workers)
        for (const eng::Ref<Worker>& r : *workers) ForgetPendingBubble(r.get());
    // The bubble takes its face and its timeout's leavers from its visitors: a lone visitor is
    // listed rather than left out.
    onOfferBubble.Invoke(at, worker.step, workers ? *workers : Walkers{eng::Ref<Worker>(&worker)});
}

// Drops the whole promise even if the worker is just one name in its list.
void King::ForgetPendingBubble(const Worker* worker) {
    // Holds would take a null for each ref whose worker is gone and drop promises that still
    // stand.
    if (!worker) return;
    std::erase_if(pendingBubbles_, [worker](const Pending_Bubble& p) {
        return p.worker.get() == worker || Holds(p.workers, worker);
    });
}

// Looks once a frame until no promise is left. The dead are cleared out first, which is what makes
// dereferencing the worker below possible.
eng::Routine King::PendingBubbles() {
    while (!pendingBubbles_.empty()) {
        co_await eng::NextFrame{};
        // Gone (hired, destroyed) or walking off: nobody waits for that bubble any more.
        std::erase_if(pendingBubbles_, [](const Pending_Bubble& p) {
            return !p.worker || p.worker->wanderingWorkerDisappearCallback;
        });
        for (auto it = pendingBubbles_.begin(); it != pendingBubbles_.end();) {
            Worker& w = *it->worker;
            const Walkers* list = it->isList ? &it->workers : nullptr;
            if (!IsReadyForBubble(w, list)) {
                ++it;
                continue;
            }
            // Moved out before the erase because ShowOfferBubble is given a pointer to this list
            // and itself erases from pendingBubbles_; the local copy outlives both.
            const Pending_Bubble ready = std::move(*it);
            pendingBubbles_.erase(it);
            ShowOfferBubble(*ready.worker, ready.isList ? &ready.workers : nullptr);
            // Those erases may have invalidated the iterator, so the scan starts over. It still
            // ends, as each restart has removed at least one promise.
            it = pendingBubbles_.begin();  // the bubble may have settled others
        }
    }
}

// End of the way out: settles the offer's books, then destroys the body. The destroy comes last
// because offer refers to a string inside the worker.
void King::OnReachNowhere(Worker& w) {
    Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(w.entity(), false, 0, false);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    Save_Data* data = WorldData();
    const std::string& offer = w.step.actionCode;
    const auto armMerchant = [data] {
        if (data) data->merchant_Inventory.AddTimeOut("merchant", kMerchantTimeOut, Timeout_Renewal::Renew);
    };
    if (save && w.worker_Group_Type == T::IAP) {
        // An unpaid shop visitor starts the merchant's timeout. A paid one does so only the first
        // time, when the offer is also marked as rewarded; a paid offer already marked changes
        // nothing. A paid merchant marks the offer but starts no timeout.
        if (!w.isIAPPaid) {
            armMerchant();
        } else if (!save->iap_Inventory.IsRewarded(offer)) {
            save->iap_Inventory.MarkAsRewarded(offer);
            armMerchant();
        }
    } else if (save && w.worker_Group_Type == T::Merchant && w.isIAPPaid && !save->iap_Inventory.IsRewarded(offer)) {
        save->iap_Inventory.MarkAsRewarded(offer);
    }
    Map_Feedback::Puff(world(), w.transform().position(), 1);
    world().Destroy(w.entity());
}

// Asks for finished orders, not for the Idle state that the bubbles wait for. True when there are
// no newcomers, and those gone do not count against it.
bool King::m_IsAllNewcomerWorkerIdle() {
    return std::all_of(newcomerWorkers.begin(), newcomerWorkers.end(),
                       [](const eng::Ref<Worker>& r) { return !r || r->IsOrderFinished(); });
}

// The length of the list, which SendAway shortens as soon as a visitor sets off; 0 without a
// holder. The two below work the same way.
int King::GetCurrentIAPWorkersCount() const {
    return king_IAP_Worker_Holder ? static_cast<int>(king_IAP_Worker_Holder->workers.size()) : 0;
}
int King::GetCurrentExplorerWorkersCount() const {
    return king_Explorer_Worker_Holder ? static_cast<int>(king_Explorer_Worker_Holder->workers.size()) : 0;
}
int King::GetCurrentMerchantWorkersCount() const {
    return king_Merchant_Worker_Holder ? static_cast<int>(king_Merchant_Worker_Holder->workers.size()) : 0;
}

// Sends off the visitors whose offer has this uid. They are gathered into a list of their own, and
// no group is passed, so none is removed.
void King::IAP_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data) {
    if (!king_IAP_Worker_Holder) return;
    Walkers timedOut;
    for (const eng::Ref<Worker>& r : king_IAP_Worker_Holder->workers)
        if (r && r->step.actionCode == data.uid) timedOut.push_back(r);
    if (!timedOut.empty()) RejectWanderingWorker(nullptr, timedOut);
}

// A null standPoint puts the worker at the King's own place. faceSide picks the side of the King
// to face: with him at x 5, -1 gives x 4 and 1 gives x 6, while 0 leaves the facing alone.
void King::PlaceFirstNewcomer(Worker& w, eng::Entity* standPoint, float faceSide) {
    if (Fog_Of_War_Revealer* fog = w.fog_Of_War_Revealer.get()) fog->m_IsRevealable(false);
    w.isWanderingWorker = true;
    w.transform().SetPosition(standPoint ? standPoint->transform().position() : transform().position());
    if (faceSide == 0) return;  // stays as it is
    const eng::Vec3 face = transform().position() + eng::Vec3{faceSide, 0, 0};
    if (Object_Facing* f = w.m_ObjectFacing()) f->FacingToDirection({face.x, face.y});
}

// Runs in world 0 only and goes by the number of hires: none brings a harvester and a hunter, one
// offers the first of the pair still waiting, two or more do nothing.
void King::Cutscene_onEndCutscene() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    Save_Data* data = WorldData();
    if (!save || !data || save->currentWorld != 0) return;
    // The free miner is no hire of the first newcomers: it may come first.
    const int saved = data->save_Workers.GetHireCount(false);
    if (saved > 1) return;
    const Deck_Data::Data::Step s = Deck_Data::Data::Step::Visit(Deck_Data::Deck_Action::NewWorker, T::Woodcutter, {}, 1);
    // Cleared first, so that the empty() tests and front() below deal with living workers only.
    std::erase_if(wanderWorkers, [](const eng::Ref<Worker>& r) { return !r; });
    const auto stand = [this](std::size_t i) { return i < objWorkers.size() ? objWorkers[i].get() : nullptr; };
    // Without a stand point of that index the King's position is used, so a short objWorkers list
    // still places both.
    const auto standAt = [&](std::size_t i) { return stand(i) ? stand(i)->transform().position() : transform().position(); };
    if (saved == 0) {
        // Heard for the intro and for the tutorial: the pair comes once.
        if (!wanderWorkers.empty()) return;
        Worker* harvester = AddWanderingWorker(T::Harvester, nullptr, standAt(0), s);
        Worker* hunter = AddWanderingWorker(T::Hunter, nullptr, standAt(1), s);
        for (Worker* w : {harvester, hunter}) {
            PlaceFirstNewcomer(*w, stand(w == harvester ? 0 : 1), w == hunter ? -1.0f : 0.0f);
            w->transform().SetLocalScale(1);
            Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(w->entity(), true, kVisitorFogScale, true);
            // AddWanderingWorker does not store the step, yet ShowOfferBubble later passes on the
            // worker's own.
            w->step = s;
        }
        // Of the pair only the hunter is offered now, so he alone is listed.
        onOfferBubble.Invoke(hunter->transform().position() + eng::Vec3{0, 0, kOfferBubbleShift}, s,
                             Walkers{eng::Ref<Worker>(hunter)});
        Map_Feedback::Puff(world(), harvester->transform().position(), 1);
        Map_Feedback::Puff(world(), hunter->transform().position(), 1);
        // The order matters: after the first hire the branch below offers whoever is at the front.
        wanderWorkers.emplace_back(hunter);
        wanderWorkers.emplace_back(harvester);
        for (Worker* w : {harvester, hunter})
            if (Object_Animation* a = w->m_ObjectAnimation()) a->PlayAnimationByState();
        return;
    }
    if (wanderWorkers.empty()) return;
    Worker& w = *wanderWorkers.front();
    PlaceFirstNewcomer(w, stand(0), 1.0f);
    onOfferBubble.Invoke(w.transform().position() + eng::Vec3{0, 0, kOfferBubbleShift}, s, Walkers{eng::Ref<Worker>(&w)});
    w.step = s;
    if (Object_Animation* a = w.m_ObjectAnimation()) a->PlayAnimationByState();
}

}  // namespace game
