#pragma once
// The objective banner: writes the objective into its text and announces its close.
#include "engine/core/static_registry.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/text.h"
#include "game/presentation/cut_in.h"

namespace game {

class Cut_In_Action_Yes : public Cut_In, public eng::WorldInstance<Cut_In_Action_Yes> {
public:
    using NoArg = eng::StaticEvent<>;
    using Cut_In::Cut_In;

    // Of(world) (eng::WorldInstance): the last one set up.
    static NoArg onActionYesCutInEnd;

    eng::Ref<eng::Text> txtObjective;

    void SetUp() override;
    void ShowCutIn(float cutInTimer = 1, const std::string& text = {}) override;
    void OnCutInClose() override { onActionYesCutInEnd.Invoke(); }
};

}  // namespace game
