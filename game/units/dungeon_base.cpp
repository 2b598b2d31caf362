#include "game/units/dungeon_base.h"

#include "engine/scene/entity.h"

namespace game {

// Without points of its own a dungeon is entered where it stands.
eng::Vec3 Dungeon_Base::m_EntracePosition() const { return entity().transform().position(); }
eng::Vec3 Dungeon_Base::m_WalkInPosition() const { return entity().transform().position(); }

}  // namespace game
