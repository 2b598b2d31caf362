/*
 * At world-ready the settings flag is set, the layers are switched and a routine raises two static
 * events in turn. The debug switch goes another way: it reaches the layers and the fog components
 * directly and leaves the settings flag as it is.
 */
#include "game/world/fog_of_war_controller.h"

#include "engine/scene/component_cast.h"
#include "engine/scene/world.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/world_controller.h"

namespace game {

Fog_Of_War_Controller::NoArg Fog_Of_War_Controller::onFoWControllerInit;
Fog_Of_War_Controller::NoArg Fog_Of_War_Controller::onFoWControllerInitPhase2;

void Fog_Of_War_Controller::OnCreate() {
    Listen(World_Controller::onInit, [this] { WorldReady(); });
    Listen(Debugger::onFowChange, [this](bool on) { OnFowChange(on); });
}

void Fog_Of_War_Controller::WorldReady() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    // Set even when isNotUseFoW keeps the layers off, so fog-hidden objects still wait to be
    // revealed.
    if (Game_Settings* s = holder ? holder->m_GameSettings() : nullptr) s->isUseFogOfWar = true;
    ShowLayers(!isNotUseFoW);
    StartRoutine(RaiseInitEvents());
}

void Fog_Of_War_Controller::OnFowChange(bool isOn) {
    ShowLayers(isOn);
    // One walk over the base type keeps both kinds mixed in creation order; two typed walks would
    // run one kind first.
    for (eng::Component* c : world().FindAll<eng::Component>(true)) {
        if (auto* revealer = eng::ComponentCast<Fog_Of_War_Revealer>(c))
            revealer->OnFowChange(isOn);
        else if (auto* hidden = eng::ComponentCast<Fog_Of_War_Object_SetActive>(c))
            hidden->OnFowChange(isOn);
    }
}

void Fog_Of_War_Controller::ShowLayers(bool on) {
    for (auto& layer : objsFogOfWar)
        if (layer) layer->SetActive(on);
}

eng::Routine Fog_Of_War_Controller::RaiseInitEvents() {
    co_await eng::EndOfFrame{};
    onFoWControllerInit.Invoke();
    co_await eng::NextFrame{};
    co_await eng::EndOfFrame{};
    onFoWControllerInitPhase2.Invoke();
}

}  // namespace game
