#pragma once
// A plain record of the common field kinds, for trying the editor's and the save's handling of them.
#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

struct TestClass {
    static constexpr std::array<int, 3> kMyArray{1, 2, 3};

    std::string myString;
    eng::Ref<eng::Entity> go;
    std::string go_id;
    eng::Vec3 somePosition{};
    eng::Color color;
    std::array<int, 3> myArray = kMyArray;
};

}  // namespace game
