#pragma once
// The King's lists of special visitors by role, each with the parent of their objects: the
// visitor controllers read them to know whether one of their kind is present.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

class Worker;

class King_IAP_Worker_Holder : public eng::Component {
public:
    std::vector<eng::Ref<Worker>> workers;  // shop-offer visitors present
    eng::Ref<eng::Entity> parentTo;
    std::vector<eng::Ref<Worker>>& m_Workers() { return workers; }
    eng::Entity* m_ParentTo() const { return parentTo.get(); }
};

class King_Explorer_Worker_Holder : public eng::Component {
public:
    std::vector<eng::Ref<Worker>> workers;
    eng::Ref<eng::Entity> parentTo;
};

class King_Merchant_Worker_Holder : public eng::Component {
public:
    std::vector<eng::Ref<Worker>> workers;
    eng::Ref<eng::Entity> parentTo;
    std::vector<eng::Ref<Worker>>& m_Workers() { return workers; }
    eng::Entity* m_ParentTo() const { return parentTo.get(); }
};

class King_Wiseman_Worker_Holder : public eng::Component {
public:
    std::vector<eng::Ref<Worker>> wisemans;        // gift-giving and speed-giving
    std::vector<eng::Ref<Worker>> wisemanHealers;  // come for "heal"
    eng::Ref<eng::Entity> parentTo;
    std::vector<eng::Ref<Worker>>& m_Wisemans() { return wisemans; }
    std::vector<eng::Ref<Worker>>& m_WisemanHealers() { return wisemanHealers; }
    eng::Entity* m_ParentTo() const { return parentTo.get(); }
};

}  // namespace game
