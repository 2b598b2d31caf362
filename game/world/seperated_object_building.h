#pragma once
// Parts of a building that appear one by one as its node passes its sprite sectors.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

class Object_Resources;

class Seperated_Object_Building : public eng::Component {
public:
    eng::Ref<Object_Resources> object_Resources;
    std::vector<eng::Ref<eng::Entity>> objs;  // one per stage

    void OnStart() override;
    // Stage i is active exactly when the sector has reached i; missing stages are skipped.
    void ShowStages(int currentSpriteSector);
};

}  // namespace game
