#pragma once
// The request panel filled with the longest words our content gives its texts: the longest class
// name on the candidate buttons and in the description, a sentence naming the longest node or
// beast and class, the longest finish time and a four-digit price. The forms of the accept
// buttons keep their own labels ("Accept (free)", "Not enough", ...).
#include <string>
#include <vector>

#include "game/foundation/game_database.h"
#include "game/requests/request_panel.h"
#include "game/world/object_resources_data_library.h"

namespace testing_support {

// False, with error set, when the content cannot be read.
inline bool FillWithLongestTexts(game::Request_Panel& panel, std::string& error) {
    const game::Scriptable_Object_Holder* holder = panel.m_ScriptableObjectHolder();
    const game::Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    if (!db) {
        error = "no design database";
        return false;
    }
    std::string longestClass, longestTarget;
    auto keepLonger = [](std::string& kept, const std::string& s) {
        if (s.size() > kept.size()) kept = s;
    };
    for (int t = 0; t <= static_cast<int>(game::Worker_Group_Type::Explorer); ++t)
        if (const game::Worker_Data* w = db->GetWorkerByType(static_cast<game::Worker_Group_Type>(t)))
            keepLonger(longestClass, w->title);
    for (const game::Beast_Data& b : db->beast_Data) keepLonger(longestTarget, b.title);
    std::vector<game::Object_Resources_Data> nodes;
    if (!game::Object_Resources_Data_Library::Read(game::Object_Resources_Data_Library::DefaultPath(), nodes, error))
        return false;
    for (const game::Object_Resources_Data& d : nodes) keepLonger(longestTarget, d.title);
    if (longestClass.empty() || longestTarget.empty()) {
        error = "no class or target names";
        return false;
    }
    const std::string sentence = "Dig up " + longestTarget + " to get <color=#FDA11C>999</color> <color=#646349>" +
                                 longestClass + "</color>";
    for (const eng::Ref<eng::Text>& t : panel.txtsRequestReward) t->text = sentence;
    for (const eng::Ref<eng::Text>& t : panel.txtNewWorkerClass) t->text = longestClass;
    if (panel.txtNewWorkerDescription) panel.txtNewWorkerDescription->text = longestClass;
    for (const eng::Ref<eng::Text>& t : panel.txtFinishIn)
        t->text = "<color=#fb8a22>59</color> Minutes <color=#fb8a22>59</color> Seconds";
    for (const eng::Ref<eng::Text>& t : panel.txtCosts) t->text = "9999";
    for (const eng::Ref<eng::Text>& t : panel.txtTargetAmount) t->text = "<size=75%>x</size>999";
    for (const eng::Ref<eng::Text>& t : panel.txtRewardAmount) t->text = "<size=75%>x</size>999";
    return true;
}

}  // namespace testing_support
