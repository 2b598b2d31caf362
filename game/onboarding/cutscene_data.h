#pragma once
// The data a cutscene is made of, as the player interprets it: cuts, each with its actors and what
// each actor does in it (speech, emoji, facing, a walk, an animation, an attack, a fade, a
// particle, a sorting order) and what the camera does. Filled from a script (cutscene_script.h).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace eng {
class Animator;
}

namespace game {

class Beast;
class Message_Bubble;
class Emoji_Bubble;

struct CutsceneData {
    struct Cut {
        struct Actor {
            struct Acting {
                // Copied from the actor when the acting starts.
                eng::Ref<eng::Entity> actor;
                eng::Ref<eng::Animator> actorAnimator;
                eng::Ref<Message_Bubble> message_Bubble;
                eng::Ref<Emoji_Bubble> emoji_Bubble;

                float actingTimer = 0;  // seconds the acting lasts at least
                std::string msg;        // empty: the speech bubble is hidden
                float msgShowTimer = 0;
                eng::Ref<eng::Entity> lookAtTransform;  // wins over lookAt
                eng::Vec3 lookAt{};                     // zero: no facing change
                float moveSpeed = 0;
                bool disableWalkAnimation = false;
                std::vector<eng::Vec3> moveTargets;  // win over the transforms
                std::vector<eng::Ref<eng::Entity>> moveTargetsTransform;
                std::string actingAnimationName;
                float actingAnimationSpeed = 1;
                eng::SpritePtr emojiIcon;  // none: the emoji bubble is hidden
                float emojiIconScale = 1;
                float emojiIconHeight = 0;
                std::string cutsceneParticle;  // template name; empty: none
                eng::Ref<eng::Entity> particleTransform;
                eng::Ref<Beast> targetToAttack;
                float delayBeforeFade = 0;  // 0 or less: no fade
                int sortingGroupLayer = -1;  // negative: unchanged
                bool isPrintDebug = false;
                // The walk ended on a drop that was handed to the actor's delivery: the drop is gone,
                // so the walk counts as done and is never delivered twice.
                bool isDelivered = false;

                void Act(eng::Entity* actor, eng::Animator* animator, Message_Bubble* message, Emoji_Bubble* emoji,
                         bool isPrintDebug);
                void SetMessageBubble(bool isActive, const std::string& text);
                void SetFacing();
                void SetEmojiBubble(bool isActive, eng::SpritePtr icon);
                void SetParticle();
                void SetMovement();
                void SetAnimation();
                void SetAttack();
                void SetFade();
                void SetSortingGroup();
                bool IsDoneActing();
                void DecreaseActingTimer(float dt);
            };

            eng::Ref<eng::Entity> actor;
            bool isUsingInThisCut = true;
            bool isTurnOnTemporaryFoW = false;
            bool isTurnOffTemporaryFoW = false;
            eng::Ref<eng::Animator> actorAnimator;
            eng::Ref<Message_Bubble> message_Bubble;
            eng::Ref<Emoji_Bubble> emoji_Bubble;
            Acting acting;

            void Act(bool isPrintDebug);
            bool IsDoneActing() { return acting.IsDoneActing(); }
            void DecreaseAllActorActingTimer(float dt) { acting.DecreaseActingTimer(dt); }
            // Finds the actor's animator and bubbles (the first among its children, hidden ones too).
            void SyncComponents();
        };

        std::string cutNotes;
        float hangingTimer = 0;
        std::vector<Actor> actors;
        bool isTracking = false;
        float cameraDelayTimer = 0;
        eng::Ref<eng::Entity> cameraLerpTo;  // none: the camera is left alone
        eng::Vec3 cameraOffset{};
        float cameraLerpTimer = 0;
        float cameraZoom = 0;  // 0: no zoom
        float zoomLerpTimer = 0;
        float cameraShakeTimer = 0;  // 0 or less: no shake
        float cameraShakePower = 0;
        int cameraShakeType = 0;

        bool IsAllActorDoneActing();
        void DecreaseAllActorActingTimer(float dt);
    };

    std::vector<Cut> cuts;

    void SyncComponents() {
        for (Cut& c : cuts)
            for (Cut::Actor& a : c.actors) a.SyncComponents();
    }
};

}  // namespace game
