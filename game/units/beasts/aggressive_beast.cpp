/*
 * Switches a raider's bubbles, steps the tap tutorial through its saved stages, and supplies
 * raiders from a pool. The tutorial counter goes from 0 (not shown) to 1 (hint showing) to 2
 * (done), and each method acts on just one of these values, so repeated calls do nothing.
 */
#include "game/units/beasts/aggressive_beast.h"

#include "engine/scene/world.h"
#include "game/foundation/game_world.h"
#include "game/foundation/save.h"
#include "game/units/beasts/beast.h"

namespace game {

Aggressive_Beast::OnShowTapHint Aggressive_Beast::onShowTapHint;
Aggressive_Beast::NoArg Aggressive_Beast::onHideTapHint;

void Aggressive_Beast::ShowAttackBubble() {
    if (objScareBeast) objScareBeast->SetActive(true);
}

void Aggressive_Beast::HideAttackBubble() {
    if (objScareBeast) objScareBeast->SetActive(false);
}

void Aggressive_Beast::SetBubbleActive(bool isActive) {
    for (eng::Ref<eng::Entity>& b : bubbleObjs)
        if (b) b->SetActive(isActive);
    // Switching off takes the scare bubble along, but switching on leaves it hidden until
    // ShowAttackBubble is called.
    if (!isActive) HideAttackBubble();
}

void Aggressive_Beast::ShowAggBeastTutorial(Beast* beast) {
    Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
    if (!save || save->aggBeastTutorial != 0 || !beast) return;
    // Saved before the event goes out, so a listener that calls back in cannot show the hint
    // twice.
    save->aggBeastTutorial = 1;
    onShowTapHint.Invoke(beast->entity(), {0, 0, kTapHintShift}, true);
}

void Aggressive_Beast::HideAggBeastTutorial() {
    Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
    if (!save || save->aggBeastTutorial != 1) return;
    onHideTapHint.Invoke();
    save->aggBeastTutorial = 2;
}

eng::Entity* Aggressive_Beast_Pooling::GetUnusedObject() { return TakeUnused(false); }

eng::Entity* Aggressive_Beast_Pooling::AddNewObject() {
    Game_World* game = Game_World::Get();
    // Looked up for each new raider, so it is placed under the current world's parent, or under
    // none when there is no game world.
    toParent = game ? game->m_ToParentDropResources() : nullptr;
    return AddNewObjectFrom(prefab, false);
}

}  // namespace game
