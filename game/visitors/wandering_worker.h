#pragma once
// The spawner of walk-in visitors: the newcomers, the offer visitor and the merchant the request
// deck deals, and any visit handed to OnSpawnWanderingWorker (the wise men's and the daily
// visitor's controllers call it). It picks a reachable spawn point on the open map, has the King
// create the visitors, gives them their role, walks them to the King and, once they stand there,
// has the offer bubble shown. It also chooses where leaving visitors walk off to; its spawn-point
// search is the one every visitor uses, each caller with its own agent.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/units/king_idle_positions.h"

namespace game {

class King;
class Worker;

class Wandering_Worker : public eng::Component, public Holder_Access, public eng::WorldInstance<Wandering_Worker> {
public:
    using Step = Deck_Data::Data::Step;
    using Walkers = std::vector<eng::Ref<Worker>>;
    using NoArg = eng::StaticEvent<>;

    static constexpr float kMinSpawnDistance = 12;     // from the village centre
    static constexpr float kNearSpawnHalfRange = 14;   // while half the revealed distance is short
    static constexpr int kSpawnPointTests = 300;       // then the next draw is taken untested
    static constexpr int kWanderOutDraws = 290;        // the last one untested
    static constexpr float kWanderOutMargin = 4;
    static constexpr float kBubbleShift = 2;           // along z, over the visitors
    static constexpr float kInstantSlotsRange = 4;
    static constexpr float kInstantSlotsGap = 1;

    static NoArg onMerchantSpawn;  // once for every merchant created

    eng::Ref<eng::NavAgent> agent;  // tests the spawn points' paths
    // Slots near the King where visitors appear at once instead of walking in.
    eng::Ref<Wandering_Worker_Instant_Spawn_Point> wandering_Worker_Instant_Spawn_Point;

    void OnCreate() override;
    void OnDestroy() override;

    // The visitors of one visit; is2nd marks the second candidate of a newcomer pair.
    void OnSpawnWanderingWorker(Step step, bool isUseInstantSpawnPoint, Worker_Group_Type type, bool is2nd);
    using Arrival = std::function<void(Worker&, const Walkers&)>;
    // One visitor of a visit the caller placed: created at `at`, given the step's role and sent to
    // target (none: a free visitor slot at the King). arrived runs when he is there (none: the
    // usual arrival, his bubble at the King). Null when the King makes nobody.
    Worker* SpawnVisitorAt(const Step& step, eng::Vec3 at, eng::Entity* target = nullptr, Arrival arrived = {});
    // A reachable point at least kMinSpawnDistance from the centre, within half the revealed distance.
    eng::Vec3 GetRandomSpawnPointTransform();
    // The same search with another caller's agent (the healer's, the reviewer's...).
    eng::Vec3 GetRandomSpawnPointTransform(eng::NavAgent& pathAgent);
    // The scene spawner's search with the caller's agent (the spawner's own when none); the
    // village centre without a spawner.
    static eng::Vec3 SpawnPointWith(eng::World& world, eng::NavAgent* pathAgent);
    // A point off in the open map for a leaving visitor; no path is asked for.
    eng::Vec3 GetRandomWanderOutPointTransform();
    // Every visitor of a visit calls it on arrival; the bubble waits for the last newcomer.
    void OnReachWandererIdlePosition(Worker& worker, const Walkers& workers);

private:
    void Deck_onNewWorker(const Step& step, bool isUseInstantSpawnPoint, Worker_Group_Type first,
                          Worker_Group_Type second);
    // The offer visitor's and the merchant's visits.
    void Deck_onVisit(Step step, bool isUseInstantSpawnPoint, Worker_Group_Type type);
    // Switches on the visitor's role for the visit; the parent it waits under (none: the King's).
    eng::Entity* TakeRole(King& king, Worker& w, const Step& step);
    Arrival UsualArrival();
    // Places a new visitor under the parent of his role and starts his walk.
    void SendIn(King& king, Worker& w, const Step& step, eng::Vec3 at, eng::Entity* target, const Walkers& visitors,
                const Arrival& arrived, bool is2nd);
    eng::Vec3 InstantSpawnPoint();
    float FarestDistance();
};

}  // namespace game
