/*
 * Storage for the shared cinematic flags and events; with isUsing false at first, countdowns run
 * until a cinematic sets it.
 */
#include "game/foundation/cinematic_state.h"

namespace game {

eng::Static<bool> Cinematic_State::isUsing{false};
eng::Static<bool> Cinematic_State::isScreenFadeInNow{false};
Cinematic_State::OnCameraZoom Cinematic_State::onCameraZoom;
Cinematic_State::OnCameraLerp Cinematic_State::onCameraLerp;
Cinematic_State::OnCameraLerp Cinematic_State::onCameraTrack;
Cinematic_State::NoArg Cinematic_State::onStartCutscene;
Cinematic_State::NoArg Cinematic_State::onEndCutscene;

}  // namespace game
