/*
 * Implements Site_Node over plain public fields, so a test can set a node's state directly and
 * read back what was done to it. Gathering and Cleaning carry it from alive to finished to clean
 * and raise the events that the Listen methods subscribe to; most other calls only record their
 * arguments or count.
 */
#pragma once
// A stand-in resource node for the building and site tests: alive until struck to its hit
// points, with its events and a visible progress bar record.
#include <string>

#include "game/world/site_node.h"

namespace game::testing_world {

class Fake_Site_Node : public Site_Node {
public:
    std::string uid = "RES_3_0_5";
    float hp = 10;
    float damage = 0;
    bool marked = false;
    bool clean = false;
    int sector = 0;
    bool treasureHole = false;
    bool portal = false;
    bool cannotBeAttack = true;
    Worker_Group_Type type = Worker_Group_Type::Builder;
    Object_Resources_Data data;
    bool hasData = true;
    // Progress bar as last shown.
    bool barShown = false;
    std::string barText;
    float barFill = 0;
    float barHeight = 0;
    int takeDamageCount = 0;
    // -1 means no tier has arrived yet, which keeps that apart from a call with tier 0.
    int farmTier = -1;
    Object_Resources_Group* group = nullptr;
    int initializeCount = 0;
    int stumpsAdded = 0;

    eng::Event<> hit;
    eng::Event<Site_Node*> cleanEvent;
    eng::Event<> spriteChange;

    const std::string& m_UID() override { return uid; }
    bool m_IsAlive() const override { return damage < hp; }
    // A build target counts as marked too, but m_IsMarkedByRequest answers for the field alone.
    bool m_IsMarked() const override { return marked || isBuildTarget; }
    bool m_IsMarkedByRequest() const override { return marked; }
    bool m_IsClean() const override { return clean; }
    void m_IsCannotBeAttack(bool v) override { cannotBeAttack = v; }
    Worker_Group_Type m_WorkerGroupType() const override { return type; }
    const Object_Resources_Data* m_ObjectResourcesData() const override { return hasData ? &data : nullptr; }
    int m_CurrentSpriteSector() const override { return sector; }
    // Damage is added before the events, so listeners see the new state. It is not capped, and
    // each strike that leaves the node at or above its hit points raises spriteChange.
    void Gathering(float dmg, Base_Object*) override {
        damage += dmg;
        hit();
        if (!m_IsAlive()) spriteChange();
    }
    // Works once, and only on a finished node: with any positive amount it is clean at a stroke,
    // and the flag is set before listeners run.
    void Cleaning(float dmg, Base_Object*) override {
        if (m_IsAlive() || clean || dmg <= 0) return;
        clean = true;
        cleanEvent(this);
    }
    void Initialize(float d, Save_Damaged_Resources::Data*, bool, bool, bool) override {
        damage = d;
        ++initializeCount;
    }
    void AddStump(Worker_Group_Type) override { ++stumpsAdded; }
    void ListenHit(eng::Component& who, std::function<void()> fn) override { who.Listen(hit, std::move(fn)); }
    // The event passes the node, which the wrapper drops so that callbacks need no parameter.
    void ListenClean(eng::Component& who, std::function<void()> fn) override {
        who.Listen(cleanEvent, [fn = std::move(fn)](Site_Node*) { fn(); });
    }
    void ListenSpriteChange(eng::Component& who, std::function<void()> fn) override {
        who.Listen(spriteChange, std::move(fn));
    }
    bool HasTreasureHole() const override { return treasureHole; }
    bool HasPortal() const override { return portal; }
    void SetObjectResourcesGroup(Object_Resources_Group* g) override { group = g; }
    bool IsActionTimerShown() const override { return barShown; }
    void ShowActionTimer(const std::string& text, float fill) override {
        barShown = true;
        barText = text;
        barFill = fill;
    }
    void SetObjActionTimerHeight(float extra) override { barHeight = extra; }
    // Text and fill are kept, so a test can still read the last bar after it is hidden.
    void HideActionTimer() override { barShown = false; }
    void PlayTakeDamage() override { ++takeDamageCount; }
    void FarmUpdateLevelSprite(bool, int tier) override { farmTier = tier; }
};

}  // namespace game::testing_world
