/*
 * Finds unlock rows by feature or by day and tests whether a feature is in a list of unlocked
 * names. A type is first turned into its name, and names are lowered on both sides before
 * comparing. Days are parsed from the trigger text on each lookup, not stored.
 */
#include "game/foundation/unlock_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/log.h"

namespace game {
namespace {
std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

int Unlock_List::Data::m_UnlockDay() const {
    std::string t = Lower(trigger);
    if (t.find("day") == std::string::npos) return -1;
    std::erase_if(t, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    // "Day 3" is lowered, loses its space to become "day3", then its "day", and leaves "3".
    for (std::size_t p; (p = t.find("day")) != std::string::npos;) t.erase(p, 3);
    if (t.empty()) return -1;
    int day = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), day);
    // The number must use up the whole text, so "day 3b" is rejected instead of read as 3.
    if (ec != std::errc() || end != t.data() + t.size()) {
        if (isBadTriggerLogged) return -1;
        isBadTriggerLogged = true;
        eng::Log::Warning("Unlock_List >> trigger '" + trigger + "' of '" + unlockFeature +
                          "' is no day number; it never unlocks by day");
        return -1;
    }
    return day;
}

const char* Unlock_List::NameOf(Unlock_Type type) {
    static constexpr const char* names[] = {"stamina", "miner", "explorer", "treasure", "dungeon", "throne",
                                            "boar", "museum", "iap", "map", "portal"};
    int i = static_cast<int>(type);
    // The 11 and the order of names must follow Unlock_Type when a feature is added.
    return i >= 0 && i < 11 ? names[i] : "";
}

const Unlock_List::Data* Unlock_List::GetData(Unlock_Type type) const { return GetData(std::string(NameOf(type))); }

const Unlock_List::Data* Unlock_List::GetData(const std::string& unlockFeature) const {
    if (unlockFeature.empty()) return nullptr;
    const std::string want = Lower(unlockFeature);
    for (auto it = datas.rbegin(); it != datas.rend(); ++it)
        if (Lower(it->unlockFeature) == want) return &*it;
    return nullptr;
}

bool Unlock_List::IsUnlocked(const std::vector<std::string>& unlocked, const Unlock_List* list, Unlock_Type type) {
    const Data* row = list ? list->GetData(type) : nullptr;
    const std::string name = Lower(row ? row->unlockFeature : NameOf(type));
    return std::any_of(unlocked.begin(), unlocked.end(), [&](const std::string& f) { return Lower(f) == name; });
}

const Unlock_List::Data* Unlock_List::GetData(int day) const {
    for (auto it = datas.rbegin(); it != datas.rend(); ++it) {
        int d = it->m_UnlockDay();
        // Rows without a readable day count for day 1 and below, so a later such row wins over an
        // earlier "day 1".
        if (d == day || (day <= 1 && d == -1)) return &*it;
    }
    return nullptr;
}

}  // namespace game
