/*
 * Turns a moment of the tutorial into a step number and a recorded name, or into nothing when that
 * moment has no milestone. Hires and work requests are looked up in two constant tables, whose
 * rows StepOf turns into the answer for one stage; offers and merchant purchases are decided
 * directly in code. No state is kept here, so the same question gives the same answer each time,
 * and recording a name only once is left to the caller.
 */
#include "game/analytics/tutorial_funnel.h"

#include <array>

namespace game {
namespace {

struct Milestone {
    const char* workerType;
    const char* word;  // null for hires
    Next_Building next;
    const char* stem;
    std::array<int, 3> steps;  // Popup, View, Accept
    // Names of their own for a stage, else the stem and the stage's word.
    const char* popupName = nullptr;
    const char* viewName = nullptr;
    const char* acceptName = nullptr;
};

// As a row's next, this means that the next building is not looked at.
constexpr Next_Building kAny = Next_Building::None;

// The stems are part of the recorded names, so they must keep their spelling: a corrected one
// would count as a new name in saves that already hold the old one.
constexpr Milestone kHires[] = {
    {"Hunter", nullptr, kAny, "firstHireHunterRequest", {1, 2, 3}},
    {"Harvester", nullptr, kAny, "firstHireHavesterRequest", {7, 8, 9}},
    {"Woodcutter", nullptr, kAny, "firstHireWoodCutterRequest", {13, 14, 15}},
    {"Builder", nullptr, kAny, "firstHireBuilderRequest", {22, 23, 24}},
    {"Farmer", nullptr, kAny, "firstHireFarmerRequest", {28, 29, 30}},
    {"Explorer", nullptr, kAny, "firstHireExplorerRequest", {37, 38, 39}},
};

// The explorer's explore request shares its first two names with the explorer's hire, so it
// counts only when that hire's bubble was never shown or tapped.
constexpr Milestone kWork[] = {
    {"Hunter", "hunt", kAny, "firstHuntRequest", {4, 5, 6}},
    {"Harvester", "harvest", kAny, "firstHavestRequest", {10, 11, 12}},
    {"Woodcutter", "cutWood", kAny, "firstCutWoodRequest", {16, 17, 18}},
    {"Harvester", "cleanStump", kAny, "firstCleanStumpRequest", {19, 20, 21}},
    {"Builder", "build", Next_Building::Farm, "firstBuildFarmRequest", {25, 26, 27}},
    {"Farmer", "farm", kAny, "firstFarmRequest", {31, 32, 33}},
    {"Builder", "build", Next_Building::House, "firstHouseBuildingRequest", {34, 35, 36}},
    {"Explorer", "explore", kAny, "", {40, 41, 42}, "firstHireExplorerRequestPopup", "firstHireExplorerRequestView",
     "firstExploreRequestAccept"},
};

constexpr const char* kStageWords[] = {"Popup", "View", "Accept"};

// The stage's value indexes the steps, the own names and kStageWords alike, so all three must keep
// the order of Funnel_Stage. The Hunter's hire at View gives step 2 and
// "firstHireHunterRequestView".
Funnel_Step StepOf(const Milestone& m, Funnel_Stage stage) {
    const auto i = static_cast<std::size_t>(stage);
    const char* own[] = {m.popupName, m.viewName, m.acceptName};
    return {m.steps[i], own[i] ? std::string(own[i]) : std::string(m.stem) + kStageWords[i]};
}

}  // namespace

std::optional<Funnel_Step> Tutorial_Funnel::Hire(const std::string& workerType, Funnel_Stage stage) {
    for (const Milestone& m : kHires)
        if (workerType == m.workerType) return StepOf(m, stage);
    return std::nullopt;
}

std::optional<Funnel_Step> Tutorial_Funnel::Work(const std::string& workerType, const std::string& word,
                                                 Funnel_Stage stage, Next_Building next) {
    for (const Milestone& m : kWork) {
        if (workerType != m.workerType || word != m.word) continue;
        // Tells the builder's two rows apart: Farm gives steps 25 to 27 and House 34 to 36, while
        // a Decoration or None matches neither and ends in no milestone.
        if (m.next != kAny && m.next != next) continue;
        return StepOf(m, stage);
    }
    return std::nullopt;
}

std::optional<Funnel_Step> Tutorial_Funnel::Offer(const std::string& word, Funnel_Stage stage) {
    // Ruled out first, since below whatever is not Popup is answered as View. The starter pack's
    // acceptance has its own constants, with step 45.
    if (stage == Funnel_Stage::Accept) return std::nullopt;
    const bool popup = stage == Funnel_Stage::Popup;
    if (word == kStarterPack)
        return popup ? Funnel_Step{43, "starterPackRequestPopup"} : Funnel_Step{44, "starterPackRequestView"};
    if (word == kMerchant)
        return popup ? Funnel_Step{46, "firstMerchantPurchaseRequestPopup"}
                     : Funnel_Step{47, "firstMerchantPurchaseRequestView"};
    return std::nullopt;
}

std::optional<std::string> Tutorial_Funnel::MerchantPurchase(int boughtToday) {
    // The count becomes the name's ending: 1 gives "firstMerchantPurchaseRequestSuccess1", while 0
    // and 4 give none.
    if (boughtToday < 1 || boughtToday > kMerchantPurchasesReported) return std::nullopt;
    return std::string(kMerchantPurchase) + std::to_string(boughtToday);
}

}  // namespace game
