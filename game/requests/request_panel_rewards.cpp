// The target and reward icons, the amounts and the request sentence of the quote.
#include "engine/core/format.h"
#include "game/foundation/game_database.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/worker_group.h"
#include "game/units/beasts/beast.h"
#include "game/units/worker.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_invisible_built.h"

namespace game {
namespace {

using T = Worker_Group_Type;
using Size = Object_Resources_Data::ObjectSize;

// The closing tag comes before the number, so only the x is drawn at 75% and the amount after it
// keeps the label's full size.
constexpr const char* kAmountPrefix = "<size=75%>x</size>";
constexpr const char* kNone = "-";

const Game_Database* DatabaseOf(Request_Panel& p) {
    Scriptable_Object_Holder* holder = p.m_ScriptableObjectHolder();
    return holder ? holder->m_GameDatabase() : nullptr;
}

// Null data gives an empty Sprite, so a failed lookup needs no check by the callers.
Sprite Icon20(const Base_Scriptable_Object* data) {
    return data ? data->GetIcon(IconWeight::icon_20px, 0) : Sprite();
}

// The group decides; without one the first listed worker does, and with neither the answer is
// Woodcutter, so the icon lookups and the sentence have a class to work with in every case.
T ClassOf(Request_Panel& p) {
    if (Worker_Group* wg = p.Group()) return wg->worker_Group_Type;
    Worker* first = p.workers.empty() ? nullptr : p.workers.front().get();
    return first ? first->worker_Group_Type : T::Woodcutter;
}

// The building a builder's icons speak of: the one to upgrade, else the one to build.
struct Builder_Building {
    Site_Node* node = nullptr;
    int tier = 0;  // its current tier; 0 without an upgrade part
    bool isFarm = false, isDecoration = false;
    Size size = Size::Small;
};

// A null node in the result means there is no building to speak of: the class is not Builder, the
// group has no first worker, or no target was found. TargetIcon and RewardIcon then fall back to
// the class icon.
Builder_Building BuildingOf(Request_Panel& p) {
    Builder_Building b;
    Worker_Group* wg = p.Group();
    if (!wg || wg->worker_Group_Type != T::Builder || !wg->m_FirstWorkers()) return b;
    // An upgrade takes its building from the group's own upgradeTarget, a new build from the
    // target worked out of the request and quote.
    b.node = p.quote.isUpgrading ? wg->upgradeTarget.get() : p.GetBuilderTarget();
    if (!b.node) return b;
    if (const auto* part = b.node->entity().GetComponent<Building_Upgrade>()) b.tier = part->m_Tier();
    b.isDecoration = b.node->IsDecoration();
    // Decoration is tested first and rules out farm, so the two flags are never both set and the
    // icon choices can test them in either order.
    b.isFarm = !b.isDecoration && b.node->entity().GetComponent<Object_Resources_Invisible_Built>();
    if (const Object_Resources_Data* d = b.node->m_ObjectResourcesData()) b.size = d->objectSize;
    return b;
}

// The icon of a builder's request when its building has one, else classIcon.
Sprite TargetIcon(const Game_Database& db, const Builder_Building& b, bool isUpgrading,
                  const Sprite& classIcon) {
    // The target icon shows the step before the upgrade and RewardIcon the step after it. For a
    // farm at tier 0 the target is the build-farm icon and the reward the level 2 icon; at tier 1
    // they are the level 2 and level 3 icons. From tier 2 on, both use the class icon.
    if (!b.node || !isUpgrading || b.isDecoration || b.tier > 1) return classIcon;
    if (b.isFarm) return b.tier == 0 ? db.iconBuilderBuildFarm.icon : db.iconBuilderUpgradeFarmToLevel2.icon;
    return b.tier == 0 ? db.iconBuilderBuild.icon : db.iconBuilderBuildStone.icon;
}

Sprite RewardIcon(const Game_Database& db, const Builder_Building& b, bool isUpgrading,
                  const Sprite& classIcon) {
    if (!b.node) return classIcon;
    if (isUpgrading) {
        if (b.isDecoration || b.tier > 1) return classIcon;
        if (b.isFarm)
            return b.tier == 0 ? db.iconBuilderUpgradeFarmToLevel2.icon
                               : db.iconBuilderUpgradeFarmToLevel3.icon;
        return b.tier == 0 ? db.iconBuilderUpgradeToStoneHouse.icon : db.iconBuilderUpgradeToMarbleHouse.icon;
    }
    // From here on it is a new build, where the tier plays no part. Decorations go by size, and
    // one that is neither Small nor Medium keeps the class icon.
    if (b.isFarm) return db.iconBuilderBuildFarm.icon;
    if (!b.isDecoration) return db.iconBuilderBuild.icon;
    if (b.size == Size::Small) return db.iconBuilderBuildDecorationSmall.icon;
    if (b.size == Size::Medium) return db.iconBuilderBuildDecorationMedium.icon;
    return classIcon;
}

// The builder's sentence by what its build target is; empty without one.
std::string BuilderSentence(Request_Panel& p) {
    // The sentence goes by the buildingsType in the target's data, not by the flags that
    // BuildingOf collects for the icons.
    const Object_Resources* target = p.GetBuilderTarget();
    const Object_Resources_Data* d = target ? target->m_ObjectResourcesData() : nullptr;
    if (!d) return {};
    const char* verb = p.quote.isUpgrading ? "Upgrade" : "Build";
    using B = Object_Resources_Data::BuildingsType;
    switch (d->buildingsType) {
        case B::Building:
            return std::string(verb) +
                   " a <color=#FDA11C>House</color> for workers to <color=#646349>Rest</color>";
        case B::Decoration:
            return std::string(verb) +
                   " a <color=#FDA11C>Decoration</color> for your <color=#646349>village</color>";
        case B::Farm:
            return std::string(verb) +
                   " a <color=#FDA11C>Farm</color> to Farm more <color=#646349>Food</color>";
        default:
            return {};
    }
}

std::string OrNone(const std::string& s) {
    return s.empty() ? kNone : s;
}

// The first target's title, else the first beast's.
std::string TargetTitle(Request_Panel& p) {
    // Only the front entry of each list is asked. A first resource that is null or has no data
    // does not end the search: the first beast is tried next, and the dash is returned when that
    // fails too.
    if (Object_Resources* first = p.quote.holdingResources.empty() ? nullptr : p.quote.holdingResources.front().get())
        if (const Object_Resources_Data* d = first->m_ObjectResourcesData()) return d->title;
    if (Beast* first = p.quote.beasts.empty() ? nullptr : p.quote.beasts.front().get())
        if (const Beast_Data* d = first->m_BeastData()) return d->title;
    return kNone;
}

// The amount is read from rewardAmount, which SetTextAmount fills, so the amounts have to be set
// before the sentence is built; otherwise it carries whatever was there before, or a dash when
// that is empty.
std::string ClassSentence(Request_Panel& p) {
    const T type = ClassOf(p);
    const std::string target = TargetTitle(p), amount = OrNone(p.rewardAmount), name = OrNone(p.quote.rewardName);
    switch (type) {
        case T::Miner:
            return eng::Format("Dig up {0} to get <color=#FDA11C>{1}</color> <color=#646349>{2}</color>",
                               target, amount, name);
        case T::Harvester:
            // Only clearing work has the debris sentence. A harvester on any other job falls
            // through to the woodcutter's wording, with its own target, amount and reward name.
            if (p.quote.isCleaning || p.request.isCleanUpStump)
                return "Clear <color=#FDA11C>Debris</color> to <color=#646349>create building space</color>";
            [[fallthrough]];
        case T::Woodcutter:
            return eng::Format("Cut down {0} to get <color=#FDA11C>{1}</color> <color=#646349>{2}</color>",
                               target, amount, name);
        case T::Builder:
            return BuilderSentence(p);
        case T::Farmer:
            return eng::Format("Work the Farm to get <color=#FDA11C>{0}</color> <color=#646349>{1}</color>",
                               amount, name);
        case T::Hunter:
            return eng::Format("Hunt {0} to get <color=#FDA11C>{1}</color> <color=#646349>{2}</color>",
                               target, amount, name);
        default:
            return {};
    }
}

}  // namespace

Object_Resources* Request_Panel::GetBuilderTarget() {
    return BuilderTarget(request, quote);
}

void Request_Panel::SetTarget(const Sprite& sprite) {
    SetImages(imgTarget, sprite);
}

void Request_Panel::SetRewardFromResource(const Sprite& sprite) {
    SetImages(imgRewardFromResource, sprite);
}

// Without a database the images keep the sprite they had.
void Request_Panel::OnSetTargetIcon() {
    const Game_Database* db = DatabaseOf(*this);
    if (!db) return;
    const T type = ClassOf(*this);
    // Classes other than Harvester look up with state 0. A harvester gets 1, or 2 for a treasure
    // hole, but cleaning up a stump puts it back to 0 even when isTreasureHole is set.
    const int state = type == T::Harvester && !request.isCleanUpStump ? (request.isTreasureHole ? 2 : 1) : 0;
    const Sprite classIcon = Icon20(db->GetTargetResourcesDataByWorkerGroupType(type, true, state));
    SetTarget(TargetIcon(*db, BuildingOf(*this), quote.isUpgrading, classIcon));
}

void Request_Panel::OnSetReward() {
    const Game_Database* db = DatabaseOf(*this);
    if (!db) return;
    // The class's reward data supplies the fallback icon; RewardIcon replaces it only when a
    // builder's building has a picture of its own.
    const Base_Scriptable_Object* data = RewardData(*db, ClassOf(*this), request.isCleanUpStump);
    SetRewardFromResource(RewardIcon(*db, BuildingOf(*this), quote.isUpgrading, Icon20(data)));
}

// The reward is kept as a bare number because ClassSentence puts it into running text, while the
// labels add the prefix. A reward of 12 is stored as "12" and shown on the label with the small x
// before it.
void Request_Panel::SetTextAmount(int targetAmount, int reward) {
    rewardAmount = std::to_string(reward);
    for (const eng::Ref<eng::Text>& t : txtTargetAmount)
        if (t) t->text = kAmountPrefix + std::to_string(targetAmount);
    for (const eng::Ref<eng::Text>& t : txtRewardAmount)
        if (t) t->text = kAmountPrefix + rewardAmount;
}

void Request_Panel::SetTextRequestReward(bool isExplorer) {
    // The explorer's places have their own sentences.
    std::string text = isExplorer ? ExplorerSentence() : ClassSentence(*this);
    Worker_Group* wg = Group();
    // A resting request replaces the sentence chosen above. The stamina wording needs a group that
    // is healing stamina with nobody hurt; if a worker is hurt, the health wording is used when
    // the request is a healing one, and otherwise the first sentence stays. Without a group,
    // isHealing alone decides.
    if (wg && wg->isHealingStamina && !wg->IsAnyWorkerHurt())
        text = "Let workers relax to <color=#FDA11C>refill</color> <color=#646349>stamina</color>";
    else if (request.isHealing)
        text = "Let workers rest to <color=#FDA11C>refill</color> <color=#646349>health</color>";
    for (const eng::Ref<eng::Text>& t : txtsRequestReward)
        if (t) t->text = text;
}

}  // namespace game
