#pragma once
// The intro as data: the script in content/cutscenes/ names its actors (the King, cutscene
// workers, beasts, props, drops and plain points, placed around the King) and its cuts, whose
// fields are the cutscene player's. Reading it makes the actors under one root (which the
// player shows while it plays and hides at its end) and fills the player's cuts.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

class Cutscene;

struct Intro_Script {
    struct Actor {
        std::string name;
        std::string kind;  // "king", "worker", "beast", "prop", "drop" or "point"
        std::string what;  // the worker's class, the beast's template, the prop's sprite, the drop's kind
        eng::Vec3 at{};    // from the King
        template <class V> void visit(V& v) {
            v("name", name);
            v("kind", kind);
            v("what", what);
            v("at", at);
        }
    };
    // One actor's part in a cut; the points are from the King too.
    struct Acting {
        std::string actor;
        bool isUsingInThisCut = true;
        bool isTurnOnTemporaryFoW = false;
        bool isTurnOffTemporaryFoW = false;
        float actingTimer = 0;
        std::string msg;
        float msgShowTimer = 0;
        std::string lookAtTransform;
        eng::Vec3 lookAt{};
        float moveSpeed = 0;
        bool disableWalkAnimation = false;
        std::vector<eng::Vec3> moveTargets;
        std::vector<std::string> moveTargetsTransform;
        std::string actingAnimationName;
        float actingAnimationSpeed = 1;
        std::string emojiIcon;
        float emojiIconScale = 1;
        float emojiIconHeight = 0;
        std::string cutsceneParticle;
        std::string particleTransform;
        std::string targetToAttack;
        float delayBeforeFade = 0;
        int sortingGroupLayer = -1;
        template <class V> void visit(V& v) {
            v("actor", actor);
            v("isUsingInThisCut", isUsingInThisCut);
            v("isTurnOnTemporaryFoW", isTurnOnTemporaryFoW);
            v("isTurnOffTemporaryFoW", isTurnOffTemporaryFoW);
            v("actingTimer", actingTimer);
            v("msg", msg);
            v("msgShowTimer", msgShowTimer);
            v("lookAtTransform", lookAtTransform);
            v("lookAt", lookAt);
            v("moveSpeed", moveSpeed);
            v("disableWalkAnimation", disableWalkAnimation);
            v("moveTargets", moveTargets);
            v("moveTargetsTransform", moveTargetsTransform);
            v("actingAnimationName", actingAnimationName);
            v("actingAnimationSpeed", actingAnimationSpeed);
            v("emojiIcon", emojiIcon);
            v("emojiIconScale", emojiIconScale);
            v("emojiIconHeight", emojiIconHeight);
            v("cutsceneParticle", cutsceneParticle);
            v("particleTransform", particleTransform);
            v("targetToAttack", targetToAttack);
            v("delayBeforeFade", delayBeforeFade);
            v("sortingGroupLayer", sortingGroupLayer);
        }
    };
    struct Cut {
        std::string cutNotes;
        float hangingTimer = 0;
        std::vector<Acting> actors;
        bool isTracking = false;
        float cameraDelayTimer = 0;
        std::string cameraLerpTo;
        eng::Vec3 cameraOffset{};
        float cameraLerpTimer = 0;
        float cameraZoom = 0;
        float zoomLerpTimer = 0;
        float cameraShakeTimer = 0;
        float cameraShakePower = 0;
        int cameraShakeType = 0;
        template <class V> void visit(V& v) {
            v("cutNotes", cutNotes);
            v("hangingTimer", hangingTimer);
            v("actors", actors);
            v("isTracking", isTracking);
            v("cameraDelayTimer", cameraDelayTimer);
            v("cameraLerpTo", cameraLerpTo);
            v("cameraOffset", cameraOffset);
            v("cameraLerpTimer", cameraLerpTimer);
            v("cameraZoom", cameraZoom);
            v("zoomLerpTimer", zoomLerpTimer);
            v("cameraShakeTimer", cameraShakeTimer);
            v("cameraShakePower", cameraShakePower);
            v("cameraShakeType", cameraShakeType);
        }
    };

    std::vector<Actor> actors;
    std::vector<Cut> cuts;
    template <class V> void visit(V& v) {
        v("actors", actors);
        v("cuts", cuts);
    }

    static constexpr const char* kFolder = "cutscenes";
    static constexpr const char* kIntroFile = "intro.json";

    // Reads the script text and gives the cutscene its actors and its cuts at its index; every
    // name that cannot be resolved (an unknown actor, class, template or sprite) is skipped and
    // listed in problems. False, with the reason in problems, when the text is not a script.
    static bool Load(Cutscene& cutscene, const std::string& text, std::vector<std::string>& problems);
    // The shipped intro, from the content folder; a missing or broken script is logged and leaves
    // the intro empty, so it ends at once.
    static void LoadShipped(Cutscene& cutscene);
};

}  // namespace game
