#pragma once
// The pool of visitors' offer bubbles; it places one where the King asks for it.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "game/foundation/deck_data.h"
#include "game/presentation/pooling.h"

namespace game {

class Worker;
class Wandering_Worker_Bubble;

class Wandering_Worker_Bubble_Pooling : public Template_Pooling<Wandering_Worker_Bubble_Pooling> {
public:
    static constexpr const char* kTemplate = "Wandering Worker Bubble";

    void OnCreate() override;
    Wandering_Worker_Bubble* SpawnAtPosition(eng::Vec3 pos, const Deck_Data::Data::Step& step,
                                             const std::vector<eng::Ref<Worker>>& workers);
};

}  // namespace game
