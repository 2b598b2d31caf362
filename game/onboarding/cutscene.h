#pragma once
// The cutscene player: plays one scripted cutscene (the intro of a new game) cut by cut, once per
// save. When the play scene's start-up is done it either plays it or, when the save records it as
// watched, ends it at once; the end (the last cut, the skip button, or at once) raises
// onEndCutscene, on which the tutorial, the King's first newcomers, the bars and the camera set
// themselves up. Its frame time is the engine's, not the game speed's.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/onboarding/cutscene_data.h"

namespace game {

class Cutscene : public eng::Component, public Cinematic_State, public Holder_Access, public eng::WorldInstance<Cutscene> {
public:
    using CutsceneData = game::CutsceneData;
    // sessionTimeInSecond, isFirstSession, step, eventName
    using OnTutorialFunnel = eng::StaticEvent<int, bool, int, const std::string&>;
    static OnTutorialFunnel onIntroFunnel;

    using eng::WorldInstance<Cutscene>::Of;  // Instance: the first one created

    static constexpr float kSkipBlockSeconds = 0.5f;
    static constexpr float kAutoSkipSeconds = 1;  // automatic ordering taps skip this long after the start
    static constexpr int kIntroIndex = 0;

    bool isPrintDebug = false;
    int cutsceneIndex = kIntroIndex;  // the entry played, and the number kept in cutSceneWatched
    eng::Ref<eng::Button> btnSkip;
    eng::Ref<eng::Text> txtCutsceneTime;
    int cut = -1;  // the current cut; -1 before the first
    float cutsceneTime = 0;
    std::vector<CutsceneData> cutsceneDatas;
    std::vector<eng::Ref<eng::Entity>> objsCutsceneRelated;  // shown while it plays
    std::vector<eng::Ref<eng::Entity>> objsCutsceneRelatedTurnOffWhenDone;
    std::vector<eng::Ref<eng::Entity>> objsCutsceneRelatedOnlyDevelopment;
    std::vector<eng::Ref<eng::Entity>> objsToTurnOff;  // hidden while it plays
    // Made for the cutscene alone (its own figures and props): destroyed at its end, so no beast
    // or drop of the intro stays behind among the map's.
    std::vector<eng::Ref<eng::Entity>> objsDestroyWhenDone;
    // Fills cutsceneDatas (and the actors) just before the cutscene starts; a script that cannot
    // be read leaves them empty, and the cutscene then ends at once.
    std::function<void(Cutscene&)> loadScript;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Play_Scene_Controller_onInit();
    void StartCutscene();
    void StopCutscene();
    void NextCut();
    void OnSkipButtonTap();
    void SetActiveObjectsToTurnOff(bool isActive);
    CutsceneData::Cut* currentCut();
    static bool IsFirstSession();

private:
    bool HasCut() const;
    void RunCut();
    eng::Routine CutRoutine();
    eng::Routine AutoSkip();
    void ActAll(CutsceneData::Cut& c);
    void RaiseIntroFunnel();
    void TickClock(float dt);
    void GiveFirstTimeGifts();

    eng::RoutineHandle cutRoutine;
    bool isInCutRoutine = false;
};

}  // namespace game
