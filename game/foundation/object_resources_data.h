#pragma once
// The design template of a resource-node kind: only its size and building kind for now; the
// world map adds its states, drops and sprites.
#include "game/foundation/base_scriptable_object.h"

namespace game {

class Object_Resources_Data : public Base_Scriptable_Object {
public:
    enum class ObjectSize { Small = 0, Large = 1, Medium = 2 };
    enum class BuildingsType { Wood = 0, Stone = 1, Copper = 2, Decoration = 3, Building = 4, Farm = 5 };

    ObjectSize objectSize = ObjectSize::Small;
    BuildingsType buildingsType = BuildingsType::Wood;

    template <class V> void visit(V& v) {
        visitBase(v);
        v("objectSize", objectSize);
        v("buildingsType", buildingsType);
    }
};

}  // namespace game
