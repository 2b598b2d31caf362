#pragma once
// A worker playing a wise man: the gift-giver (his gift is fixed when he is switched on), the
// healer (come for a house's line) or the speed-giver. Switched off on every worker until the
// wise man's spawner switches it on.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"

namespace game {

struct Save;

class Worker_Wiseman : public eng::Component, public Holder_Access {
public:
    eng::Ref<eng::Component> house_Queue;  // the healer's house queue; recorded, not read
    Currency_Type wisemanReward = Currency_Type::Food;
    int rewardAmount = 0;

    // The gift-giver: on, with his gift computed.
    void Use(bool v);
    void UseHealing(bool v, eng::Component* houseQueue);
    void UseSpeed(bool v);
    // The gift: the first wise man of the game brings the first-time food; later ones the world's
    // scarcest currency, by its row of the wise men's list (or a random amount without one).
    void GenerateReward();

    bool m_IsUse() const { return isUse; }
    eng::Component* m_HouseQueue() const { return house_Queue.get(); }
    Currency_Type m_WisemanRewardCurrencyType() const { return wisemanReward; }
    int m_RewardAmount() const { return rewardAmount; }

private:
    void Switch(bool v);

    bool isUse = false;  // switched only through Switch, which counts it
};

// The shop's first offer was bought or has run out: from then on the gift may be gems.
bool IsFirstShopOfferSettled(Save& save);

}  // namespace game
