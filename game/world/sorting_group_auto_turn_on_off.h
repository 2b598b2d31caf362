#pragma once
// Switches sorting groups with the visibility of the object's renderer: groups of objects off
// screen cost nothing to sort.
#include <vector>

#include "engine/render/sorting_group.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Sorting_Group_Auto_Turn_On_Off : public eng::Component {
public:
    std::vector<eng::Ref<eng::SortingGroup>> sortingGroups;
    std::vector<eng::Ref<eng::SortingGroup>> m_AutoSortingGroups;  // filled when the object is built
    bool isAutomaticFetchSortingGroup = false;

    std::vector<eng::Ref<eng::SortingGroup>>& GetSortingGroup() {
        return isAutomaticFetchSortingGroup ? m_AutoSortingGroups : sortingGroups;
    }
    void OnBecameVisible() override { Switch(true); }
    void OnBecameInvisible() override { Switch(false); }

private:
    void Switch(bool on) {
        for (auto& g : GetSortingGroup())
            if (g) g->SetEnabled(on);
    }
};

}  // namespace game
