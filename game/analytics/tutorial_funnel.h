#pragma once
// The early milestones a new player meets, each with its step number and name: the first bubble
// (Popup), tap (View) and acceptance (Accept) of each kind of hire and of work, the starter pack
// and the merchant. The reporter records each name once per save (Analytics_Reporter).
#include <optional>
#include <string>

namespace game {

enum class Funnel_Stage { Popup, View, Accept };

// What the next building of the build order is, for the "build" milestones.
enum class Next_Building { None, Farm, Decoration, House };

struct Funnel_Step {
    int step = 0;
    std::string name;
};

struct Tutorial_Funnel {
    static constexpr const char* kHire = "hire";
    static constexpr const char* kStarterPack = "sellStarterPack";
    static constexpr const char* kMerchant = "sellItem";
    static constexpr const char* kStarterPackAccept = "starterPackRequestAccept";
    static constexpr int kStarterPackAcceptStep = 45;
    static constexpr const char* kStarterPackSuccess = "starterPackRequestSuccess";
    static constexpr int kStarterPackSuccessStep = 0;
    static constexpr const char* kMerchantPurchase = "firstMerchantPurchaseRequestSuccess";
    static constexpr int kMerchantPurchasesReported = 3;  // a day's first three

    // A hire of `workerType` ("Hunter", ...): none for a type without a milestone.
    static std::optional<Funnel_Step> Hire(const std::string& workerType, Funnel_Stage stage);
    // A worker group's request `word` for `workerType`; `next` matters only for "build".
    static std::optional<Funnel_Step> Work(const std::string& workerType, const std::string& word,
                                           Funnel_Stage stage, Next_Building next);
    // A visitor's offer bubble: the starter pack or the merchant (Popup and View only).
    static std::optional<Funnel_Step> Offer(const std::string& word, Funnel_Stage stage);
    // The merchant's purchase of the day that is `boughtToday` (1 to 3), or none past them.
    static std::optional<std::string> MerchantPurchase(int boughtToday);
};

}  // namespace game
