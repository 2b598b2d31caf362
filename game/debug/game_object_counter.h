#pragma once
// Counts the scene's objects by parts of their names and switches them all on or off, for
// finding what piles up in a scene. Inactive objects are found too, so all-off can be undone.
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class GameObjectCounter : public eng::Component {
  public:
    enum class FilterType { OR = 0, AND = 1 };

    std::vector<std::string> m_FilterNameOR;
    std::vector<std::string> m_FilterNameAND;
    bool m_SetActive = false;

    // Logs how many names hold any entry of the OR list and how many hold every entry of the AND list.
    void CountSelectedObjectName();
    // False for an empty list; otherwise whether any (OR) or every (AND) entry is part of the name,
    // case-sensitive.
    static bool CheckNameMatch(const std::string& name, const std::vector<std::string>& nameList,
                               FilterType filterType);
    void SetActiveAllObject();
    void CountActiveObject();
};

}  // namespace game
