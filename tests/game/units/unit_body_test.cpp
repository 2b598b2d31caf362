// The unit body's parts: buffs, facing, the hit pulse, the clip lengths and the clip by state,
// stand slots, and the order layer's slot and callback rules.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/controller_builder.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/debugger.h"
#include "game/unit_framework/action_positions.h"
#include "game/unit_framework/object_facing.h"
#include "game/unit_framework/take_damage_animation.h"
#include "game/unit_framework/unit_animations.h"
#include "support/log_capture.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

using BodyTest = Unit_Fixture;

TEST_F(BodyTest, BuffsAddToTheMoveMultiplierUntilTheyRunOut) {
    Worker& w = MakeWorker({0, 0, 0});
    auto* m = static_cast<Object_Movement*>(w.m_ObjectMovement());
    EXPECT_FLOAT_EQ(m->MoveSpeedMultiplier(), 1);
    w.AddMoveSpeedBuff(0.5f, 1);
    w.AddMoveSpeedBuff(0.25f, 2);
    EXPECT_FLOAT_EQ(m->MoveSpeedMultiplier(), 1.75f);
    driver->Seconds(1.1);
    EXPECT_FLOAT_EQ(m->MoveSpeedMultiplier(), 1.25f);
    driver->Seconds(1);
    EXPECT_FLOAT_EQ(m->MoveSpeedMultiplier(), 1);
    // Run out, the body holds none; one given later ages out as well.
    w.AddMoveSpeedBuff(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(m->MoveSpeedMultiplier(), 1.5f);
    driver->Seconds(0.6);
    EXPECT_FLOAT_EQ(m->MoveSpeedMultiplier(), 1);
}

// A body without buffs leaves the update pass; one given a buff then must age it frame for frame
// as a worker's body (which never leaves) does, and leave again once it runs out.
TEST_F(BodyTest, ABodyThatLeftThePassAgesABuffGivenLaterAsAWorkersBodyDoes) {
    Worker& w = MakeWorker({0, 0, 0});
    auto& body = driver->world().CreateEntity("body").AddComponent<Base_Object>();
    driver->Frames(2);
    EXPECT_TRUE(body.updatesAsleep());
    for (Base_Object* b : {static_cast<Base_Object*>(&w), &body}) b->AddMoveSpeedBuff(0.5f, 0.25f);
    EXPECT_FALSE(body.updatesAsleep());
    for (int frame = 0; frame < 30 && !w.m_ObjectBuff().buffs.empty(); ++frame) {
        driver->Frames(1);
        ASSERT_EQ(body.m_ObjectBuff().buffs.size(), w.m_ObjectBuff().buffs.size()) << frame;
        if (!w.m_ObjectBuff().buffs.empty()) {
            EXPECT_EQ(body.m_ObjectBuff().buffs[0].timer, w.m_ObjectBuff().buffs[0].timer) << frame;
        }
    }
    EXPECT_TRUE(w.m_ObjectBuff().buffs.empty());
    driver->Frames(1);
    EXPECT_TRUE(body.updatesAsleep());
}

TEST_F(BodyTest, FacingTurnsOnlyForAPointFartherThanTheCheckFromTheLastOne) {
    Worker& w = MakeWorker({0, 0, 0});
    Object_Facing& f = *w.m_ObjectFacing();
    const float check = Tuning().facingDistanceCheck;  // 0.5
    f.FacingToDirection({0.1f, 0});  // the first one always applies: to the right
    EXPECT_EQ(f.m_IsFlipX(), f.isReverseFacing);
    w.transform().SetPosition({3, 0, 0});  // walked past it
    f.FacingToDirection({0.1f + check * 0.9f, 0});
    EXPECT_EQ(f.m_IsFlipX(), f.isReverseFacing);  // within the check: unchanged
    f.FacingToDirection({0.1f + check * 1.1f, 0});
    EXPECT_EQ(f.m_IsFlipX(), !f.isReverseFacing);  // now to its left
}

TEST_F(BodyTest, TheHitPulseSquashesAndIsBlockedWhileForceStopped) {
    eng::Entity& e = world().CreateEntity("hit");
    auto& pulse = e.AddComponent<Take_Damage_Animation>();
    pulse.animationLength = 0.4f;
    pulse.PlayTakeDamage();
    driver->Seconds(0.2);
    EXPECT_NEAR(e.transform().localScale().x, 0.8f, 0.02f);
    driver->Seconds(0.3);
    EXPECT_FLOAT_EQ(e.transform().localScale().x, 1);
    pulse.ForceStop();
    e.transform().SetLocalScale(0.5f);
    pulse.PlayTakeDamage();  // changes nothing, not even the scale
    EXPECT_FLOAT_EQ(e.transform().localScale().x, 0.5f);
    pulse.ResetForceStop();
    e.SetActive(false);
    pulse.PlayTakeDamage();  // inactive: only the scale is reset
    EXPECT_FLOAT_EQ(e.transform().localScale().x, 1);
}

TEST_F(BodyTest, ClipLengthsAreFoundByTheFirstKeywordInTheirName) {
    struct Case {
        const char* clip;
        float Object_Animation::*field;
    } cases[] = {
        {"Boar_Walk_Carry_Newcomer", &Object_Animation::walkCarryNewcomerClipLength},
        {"worker_walk_carry", &Object_Animation::walkCarryClipLength},
        {"Beast_Idle_Aggro", &Object_Animation::idleAggroClipLength},
        {"x_side_idle", &Object_Animation::sideIdleClipLength},
        {"x_IDLE", &Object_Animation::idleClipLength},
        {"x_action", &Object_Animation::actionClipLength},
        {"x_dead", &Object_Animation::deadClipLength},
    };
    for (const Case& c : cases) {
        eng::ControllerBuilder b("test");
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = c.clip;
        clip->length = 0.7f;
        b.Int("key").State("S", clip);
        eng::Entity& e = world().CreateEntity("animated");
        auto& anim = e.AddComponent<Object_Animation>();
        anim.animator = &e.AddComponent<eng::Animator>(b.Build().controller);
        anim.Setup();
        EXPECT_FLOAT_EQ(anim.*c.field, 0.7f) << c.clip;
        const float total = anim.idleClipLength + anim.sideIdleClipLength + anim.walkCarryClipLength +
                            anim.walkCarryNewcomerClipLength + anim.idleAggroClipLength + anim.actionClipLength +
                            anim.deadClipLength;
        EXPECT_FLOAT_EQ(total, 0.7f) << c.clip << " filled more than one length";
    }
}

TEST_F(BodyTest, TheClipFollowsTheStateAndTheGameSpeed) {
    Worker& w = MakeWorker({0, 0, 0});
    Object_Animation& a = *w.m_ObjectAnimation();
    driver->Frames(1);  // the plate hides itself on its first frame
    EXPECT_FLOAT_EQ(a.actionClipLength, unit_animations::kWorkerActionLength);
    struct Case {
        Object_State::State state;
        int load;
        int key;
    } cases[] = {
        {Object_State::State::Walk, 0, Object_Animation::kWalk},
        {Object_State::State::Walk, 2, Object_Animation::kWalkCarry},
        {Object_State::State::Action, 0, Object_Animation::kAction},
        {Object_State::State::Cooldown, 0, Object_Animation::kAction},  // keeps what plays
        {Object_State::State::Idle, 0, Object_Animation::kIdle},
    };
    for (const Case& c : cases) {
        w.m_ObjectInventory().currentResources = c.load;
        w.m_ObjectState().m_State(c.state);
        a.PlayAnimationByState();
        EXPECT_EQ(a.m_Key(), c.key);
    }
    Debugger::onSpeedChange.Invoke(0.1f);
    EXPECT_FLOAT_EQ(a.m_Animator()->speed(), 0.1f);
}

// The units' animators write no pose while unseen, which holds only while what their clips move
// is a picture nothing but the draw reads: no child, no collider, no part game logic reads it by.
TEST_F(BodyTest, TheUnitsAnimatorsThatSkipUnseenPosesMoveOnlyPictures) {
    eng::Entity* units[] = {&MakeWorker({0, 0, 0}).entity(), &CreateHunterObject(world()).entity(),
                            &MakeBeast({2, 0, 0}).entity()};
    for (eng::Entity* unit : units) {
        SCOPED_TRACE(unit->name());
        const eng::Animator* animator = unit->GetComponent<eng::Animator>();
        ASSERT_TRUE(animator);
        EXPECT_TRUE(animator->cullUnseenPose);
        for (const eng::ClipPtr& clip : animator->clips())
            for (const eng::ClipTrack& track : clip->tracks) {
                EXPECT_TRUE(track.active.empty()) << clip->name;
                const eng::Transform* target = unit->transform().Find(track.path);
                ASSERT_TRUE(target && target != &unit->transform()) << clip->name << " " << track.path;
                EXPECT_EQ(target->childCount(), 0) << track.path;
                for (eng::Component* c : target->entity().GetComponents<eng::Component>())
                    EXPECT_TRUE(dynamic_cast<eng::SpriteRenderer*>(c) || dynamic_cast<Take_Damage_Animation*>(c))
                        << track.path << " holds a part that may read its pose";
            }
    }
}

TEST_F(BodyTest, StandSlotsAreFreeActiveSlotsTakenAndGivenBack) {
    eng::Entity& set = world().CreateEntity("set");
    auto& slots = set.AddComponent<Action_Positions>();
    eng::Entity* a = &world().CreateEntity("a", &set.transform());
    eng::Entity* b = &world().CreateEntity("b", &set.transform());
    eng::Entity* c = &world().CreateEntity("c", &set.transform());
    c->SetActive(false);
    slots.actionPositions = {a, b, c};
    eng::Entity* first = slots.GetActionPosition();
    eng::Entity* second = slots.GetActionPosition();
    EXPECT_NE(first, second);
    EXPECT_NE(second, c);
    testing_support::LogCapture log;
    EXPECT_EQ(slots.GetActionPosition(), nullptr);  // the inactive one is never handed out
    EXPECT_TRUE(log.Contains("set >> Action_Positions >> GetUnusedActionPosition return null."));
    slots.ReturnActionPosition(first);
    slots.ReturnActionPosition(first);  // twice: still once free
    EXPECT_EQ(slots.notUsed.size(), 1u);
    slots.GetActionPosition();
    slots.ReturnAll();  // the last taken comes back first
    ASSERT_EQ(slots.notUsed.size(), 2u);
    EXPECT_EQ(slots.notUsed[0].get(), first);
    EXPECT_EQ(slots.notUsed[1].get(), second);
}

// A node's point slots must hand out what child slots at the same offsets would: the same
// picks from the same draws, the same places under a moved, turned and scaled object, the same
// order of giving back, and none while the object is off.
TEST_F(BodyTest, PointSlotsChooseAndStandAsChildSlotsWould) {
    const std::vector<eng::Vec3> offsets = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    auto makeSet = [&](const char* name) -> eng::Entity& {
        eng::Entity& e = world().CreateEntity(name);
        e.transform().SetPosition({5, 0, -3});
        e.transform().SetEulerAngles({0, 30, 0});
        e.transform().SetLocalScale(1.5f);
        return e;
    };
    eng::Entity& childSet = makeSet("children");
    auto& children = childSet.AddComponent<Action_Positions>();
    for (eng::Vec3 o : offsets) {
        eng::Entity& slot = world().CreateEntity("Stand", &childSet.transform());
        slot.transform().SetLocalPosition(o);
        children.actionPositions.emplace_back(&slot);
    }
    eng::Entity& pointSet = makeSet("points");
    auto& points = pointSet.AddComponent<Action_Positions>();
    points.standOffsets = offsets;

    auto indexOf = [&](const eng::Entity* slot) {
        for (std::size_t i = 0; i < children.actionPositions.size(); ++i)
            if (children.actionPositions[i].get() == slot) return static_cast<int>(i);
        return -1;
    };
    // Takes (t) and gives back (r: the one taken at that step) in one sequence for both sets.
    struct Step {
        char op;
        int arg;
    };
    const Step steps[] = {{'t', 0}, {'t', 0}, {'t', 0}, {'r', 1}, {'t', 0}, {'r', 0}, {'t', 0}, {'t', 0}, {'t', 0}};
    std::vector<eng::Entity*> takenChildren;
    std::vector<int> takenPoints;
    constexpr std::uint64_t kSeed = 77;
    auto run = [&](bool usePoints) {
        eng::Random::Global().Seed(kSeed);
        testing_support::LogCapture log;
        for (const Step& s : steps) {
            if (s.op == 't' && usePoints) takenPoints.push_back(points.TakeStandPoint());
            if (s.op == 't' && !usePoints) takenChildren.push_back(children.GetActionPosition());
            if (s.op == 'r' && usePoints) points.ReturnStandPoint(takenPoints[static_cast<std::size_t>(s.arg)]);
            if (s.op == 'r' && !usePoints) children.ReturnActionPosition(takenChildren[static_cast<std::size_t>(s.arg)]);
        }
        EXPECT_TRUE(log.Contains(">> Action_Positions >> GetUnusedActionPosition return null.")) << usePoints;
    };
    run(false);
    run(true);
    ASSERT_EQ(takenPoints.size(), takenChildren.size());
    for (std::size_t i = 0; i < takenPoints.size(); ++i) {
        EXPECT_EQ(takenPoints[i], indexOf(takenChildren[i])) << "take " << i;
        if (takenPoints[i] < 0) continue;
        const eng::Vec3 childAt = takenChildren[i]->transform().position();
        EXPECT_LT(eng::Vec3::Distance(points.StandPointAt(takenPoints[i]), childAt), 1e-5f) << "take " << i;
    }
    EXPECT_EQ(points.m_LastPositionUsed(), points.StandPointAt(takenPoints[5]));
    EXPECT_FALSE(points.IsAllPositionUnused());
    points.ReturnAll();
    EXPECT_TRUE(points.IsAllPositionUnused());
    EXPECT_TRUE(points.HasFreeActionPosition());
    pointSet.SetActive(false);
    EXPECT_FALSE(points.HasFreeActionPosition());
    testing_support::LogCapture log;
    EXPECT_EQ(points.TakeStandPoint(), -1);  // an object switched off stands nobody
    EXPECT_TRUE(log.Contains("points >> Action_Positions >> GetUnusedActionPosition return null."));
}

TEST_F(BodyTest, GeneratedSlotsAreMadeEvenWhereNothingIsReachable) {
    world().Service<eng::NavMesh>().Clear();
    eng::Entity& set = world().CreateEntity("set");
    auto& slots = set.AddComponent<Action_Positions>();
    eng::NavAgent& agent = world().CreateEntity("agent").AddComponent<eng::NavAgent>();
    slots.GenerateActionPosition(agent, 9, 3);
    ASSERT_EQ(slots.actionPositions.size(), 5u);
    EXPECT_EQ(slots.actionPositions[4]->name(), "Position #4");
    EXPECT_EQ(slots.notUsed.size(), 5u);
}

TEST_F(BodyTest, MoveOrdersGiveTheHeldSlotBackAndActionOrdersKeepTheirCallback) {
    Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &Group());
    Worker_Command& cmd = *w.m_ObjectCommand();
    eng::Entity& set = world().CreateEntity("set");
    auto& slots = set.AddComponent<Action_Positions>();
    slots.actionPositions = {&world().CreateEntity("a", &set.transform()), &world().CreateEntity("b", &set.transform())};
    cmd.OrderToMove(nullptr, &slots, [] {}, 0.1f);
    ASSERT_NE(cmd.m_TargetToMove(), nullptr);
    EXPECT_EQ(slots.inUsed.size(), 1u);
    cmd.OrderToMove(eng::Vec3{3, 0, 0}, [] {}, 0.1f);
    EXPECT_TRUE(slots.IsAllPositionUnused());
    EXPECT_EQ(cmd.m_ActionPositions(), &slots);  // the set stays
    EXPECT_EQ(cmd.m_TargetToMove(), nullptr);
    cmd.OrderToMove(nullptr, nullptr, [] {}, 0.1f);  // a new free slot of the set held
    EXPECT_EQ(slots.inUsed.size(), 1u);

    Object_Resources* tree = SpawnTree({6, 0, 6});
    int done = 0;
    cmd.OrderToAction(tree, [&] { ++done; });
    cmd.OrderToAction(tree, nullptr);  // keeps the first callback
    tree->Gathering(tree->m_MaxHp(), nullptr);
    cmd.RepeatCurrentWork(false, false);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cmd.m_TargetResource(), nullptr);
    cmd.RepeatCurrentWork(false, false);  // no target: the callback again
    EXPECT_EQ(done, 2);
}

}  // namespace
