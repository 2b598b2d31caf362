#pragma once
// A dungeon as the King's stump query sees it: whether it stands as a stump right now and its
// own node. The explorers' dungeon derives it.
#include "engine/scene/component.h"

namespace game {

class Object_Resources;

class Dungeon_Base : public eng::Component {
public:
    virtual bool IsStumpRightNow() const = 0;
    virtual Object_Resources* m_ObjectResources() const = 0;
};

}  // namespace game
