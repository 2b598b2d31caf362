// The quote's finish time and amounts on the panel (the estimate is request_quote_finish_in.cpp).
#include <sstream>

#include "game/foundation/stamina_list.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/worker.h"

namespace game {

namespace {

constexpr const char* kOrange = "<color=#fb8a22>";

// The shortest plain decimal form: 30 -> "30", 12.5 -> "12.5".
std::string Plain(float v) {
    // A stream's default format drops trailing zeros and keeps six significant digits, where
    // std::to_string would write 12.500000.
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

void Request_Panel::OnSetFinishIn() {
    // An explorer's job with no free explorer is timed with the first idle explorer, else the first.
    Worker* alone = workers.empty() ? nullptr : workers.front().get();
    if (!Group() && !alone && request.step.deck_Action == Deck_Data::Deck_Action::Explore) {
        King* king = King::Of(world());
        const King_Explorer_Worker_Holder* explorers = king ? king->king_Explorer_Worker_Holder.get() : nullptr;
        if (explorers) alone = explorers->GetAnyIdleExplorer() ? explorers->GetAnyIdleExplorer() : explorers->GetFirstExplorer();
    }
    QuoteFinishIn(request, quote, alone, Village::Of(world()));
    ShowFinishIn();
}

void Request_Panel::ShowFinishIn() {
    // The minutes are passed as a float, but SetFinishIn prints whole minutes and ignores the
    // seconds.
    SetFinishIn(quote.seconds, static_cast<float>(quote.minutes));
    SetTextAmount(quote.targetAmount, quote.rewardAmount);
}

void Request_Panel::SetFinishIn(float, float minutes) {
    std::string suffix;
    Worker_Group* group = Group();
    // Healing shows the size of the group instead of a penalty: five workers add " x 5" after the
    // minutes.
    if (request.isHealing) {
        if (group) suffix = std::string(kOrange) + " x " + std::to_string(group->WorkerCount()) + "</color>";
    } else if (!request.isGaveABirth && group && group->staminaData) {
        // Both penalties are shown as one sum: 10 and 2.5 give " + 12.5%". A birth never shows it,
        // nor does a group without stamina data.
        const Stamina_List::Data& tierData = *group->staminaData;
        if (tierData.attackSpeedPenalty > 0 || tierData.moveSpeedPenalty > 0)
            suffix = std::string(kOrange) + " + " +
                     Plain(tierData.attackSpeedPenalty + tierData.moveSpeedPenalty) + "%</color>";
    }
    // The fraction is cut, not rounded: 12.9 shows 12. Zero or less reads "1 Minute", so the panel
    // never promises an instant finish.
    const std::string text =
        minutes > 0 ? kOrange + std::to_string(static_cast<int>(minutes)) + "</color> Minutes" + suffix
                    : std::string(kOrange) + "1</color> Minute" + suffix;
    for (const eng::Ref<eng::Text>& t : txtFinishIn)
        if (t) t->text = text;
}

}  // namespace game
