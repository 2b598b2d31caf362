#pragma once
// A timed banner driven by its animator's "key" (0 shown, 1 closed): it shows for a given time
// of play time and then closes; subclasses act on the close.
#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

class Cut_In : public eng::Component {
public:
    static constexpr int kKeyShow = 0;
    static constexpr int kKeyClose = 1;

    Cut_In() = default;
    Cut_In(eng::Ref<eng::Animator> animator, eng::Ref<eng::Entity> objPanel) : animator(animator), objPanel(objPanel) {}

    eng::Ref<eng::Animator> animator;  // may be empty
    eng::Ref<eng::Entity> objPanel;    // may be empty

    // Switches the animator on (when there is one).
    eng::Animator* m_Animator();
    eng::Entity* m_ObjPanel() const { return objPanel.get(); }

    virtual void StartStep() {}
    virtual void TearDown() {}
    virtual void SetUp();
    // The base ignores text. A time of 0 or less closes within the call.
    virtual void ShowCutIn(float cutInTimer = 1, const std::string& text = {});
    virtual void OnCutInClose() {}
    void ShowCutin(float cutInTimer = 1, const std::string& text = {});
    bool isShowing() const { return cutInCoroutine.IsRunning(); }

    void OnCreate() override { SetUp(); }
    void OnStart() override { StartStep(); }
    void OnDestroy() override { TearDown(); }

private:
    eng::Routine CutInRoutine(float timeLeft);
    eng::RoutineHandle cutInCoroutine;
};

}  // namespace game
