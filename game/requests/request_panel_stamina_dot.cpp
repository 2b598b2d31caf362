/*
 * Draws a group's stamina as a row of dots and starts the emptying of the last filled one.
 * ShowStaminaDot stores the count from which DeplateStaminaDot picks its dot, so it has to run
 * first. A simulated redraw updates the counts, face and scale but leaves visibility and animation
 * keys alone, so a dot that is emptying is not set back to full.
 */
#include "game/requests/request_panel_stamina_dot.h"

#include <algorithm>

namespace game {

void Request_Panel_Stamina_Dot::ShowStaminaDot(int shownStamina, int shownMax, int staminaTier,
                                               bool isFromSimulateStaminaDecease) {
    stamina = shownStamina;
    staminaMax = shownMax;
    if (!isFromSimulateStaminaDecease) {
        for (std::size_t i = 0; i < objDots.size(); ++i)
            if (objDots[i]) objDots[i]->SetActive(static_cast<int>(i) < staminaMax);
        for (const eng::Ref<eng::Animator>& a : staminaDots)
            if (a && a->entity().activeInHierarchy()) a->SetInteger(kKey, kKeyFull);
        for (std::size_t i = 0; i < imgDotsFill.size(); ++i)
            if (imgDotsFill[i]) imgDotsFill[i]->entity().SetActive(static_cast<int>(i) < stamina);
    }
    const Face& face = staminaTier <= kLastGreenTier ? staminaDotGreen
                       : staminaTier == kYellowTier  ? staminaDotYellow
                                                     : staminaDotRed;
    for (const eng::Ref<eng::Image>& fill : imgDotsFill) {
        if (!fill) continue;
        fill->sprite = face.sprite;
        fill->color = face.color;
    }
    for (const eng::Ref<eng::Entity>& dot : objDots)
        if (dot) dot->transform().SetLocalScale(normalScale);
}

void Request_Panel_Stamina_Dot::DeplateStaminaDot() {
    if (staminaDots.empty()) return;
    // A stamina of 3 picks index 2. The clamp sends 0 to the first dot and a count beyond the row
    // to the last one; the empty check above keeps the upper bound from being -1.
    const int last = std::clamp(stamina - 1, 0, static_cast<int>(staminaDots.size()) - 1);
    if (eng::Animator* a = staminaDots[static_cast<std::size_t>(last)].get()) a->SetInteger(kKey, kKeyDeplete);
}

}  // namespace game
