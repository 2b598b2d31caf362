/*
 * Storage for the two cutscene flags, false at first, and the camera, start and end events;
 * nothing here sets or raises them.
 */
#include "game/foundation/cutscene_events.h"

namespace game {

eng::Static<bool> Cutscene_Events::isUsing{false};
eng::Static<bool> Cutscene_Events::isScreenFadeInNow{false};
Cutscene_Events::OnCameraZoom Cutscene_Events::onCameraZoom;
Cutscene_Events::OnCameraLerp Cutscene_Events::onCameraLerp;
Cutscene_Events::OnCameraLerp Cutscene_Events::onCameraTrack;
Cutscene_Events::NoArg Cutscene_Events::onStartCutscene;
Cutscene_Events::NoArg Cutscene_Events::onEndCutscene;

}  // namespace game
