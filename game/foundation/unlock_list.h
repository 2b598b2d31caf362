#pragma once
// The features that unlock day by day, with the texts of their unlock panel. Lookups search from
// the last row, so a later row of the same feature wins.
#include <string>
#include <vector>

namespace game {

class Unlock_List {
public:
    enum class Unlock_Type { stamina = 0, miner, explorer, treasure, dungeon, throne, boar, museum, iap, map, portal };

    struct Data {
        struct Notification {
            std::string notification;
            std::string icon;    // a sprite name
            std::string reward;  // a drop uid
            int quantity = 0;
            bool operator==(const Notification&) const = default;
            template <class V> void visit(V& v) {
                v("notification", notification);
                v("icon", icon);
                v("reward", reward);
                v("quantity", quantity);
            }
        };

        bool isUse = false;
        std::string unlockFeature;  // compared without regard to case
        std::string trigger;        // "day 3"
        std::string title;
        std::string description;
        std::string description2;
        std::string confirmationButton;
        std::vector<Notification> notifications;

        template <class V> void visit(V& v) {
            v("isUse", isUse);
            v("unlockFeature", unlockFeature);
            v("trigger", trigger);
            v("title", title);
            v("description", description);
            v("description2", description2);
            v("confirmationButton", confirmationButton);
            v("notifications", notifications);
        }
        // The day of the trigger, or -1 without one; a trigger that is no number reads as no day
        // and logs once for the row, however often the lookups ask.
        int m_UnlockDay() const;
        mutable bool isBadTriggerLogged = false;  // not saved
    };

    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    const Data* GetData(Unlock_Type type) const;
    const Data* GetData(const std::string& unlockFeature) const;
    const Data* GetData(int unlockFeatureDay) const;

    static const char* NameOf(Unlock_Type type);
    // Whether unlocked holds the feature name of type's row (the type's own name without a row).
    static bool IsUnlocked(const std::vector<std::string>& unlocked, const Unlock_List* list, Unlock_Type type);
};

}  // namespace game
