/*
 * Turns the intro's JSON text into a playable CutsceneData on a Cutscene. The text is read into an
 * Intro_Script, then a builder makes the actors, gives bubbles to those who speak or show an
 * emoji, and translates each cut, replacing names by the entities made before. Script places are
 * offsets from where the King stands at that moment, or from the world's zero point without a
 * King. A wrong name or kind does not stop the build: it is added to a shared list of problems,
 * and the part concerned is left out or left empty.
 */
#include "game/scenes/intro_script.h"

#include <map>

#include "engine/core/log.h"
#include "engine/platform/content.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/foundation/game_database.h"
#include "game/onboarding/cutscene.h"
#include "game/onboarding/cutscene_delivery.h"
#include "game/presentation/message_bubble.h"
#include "game/scenes/hud_widgets.h"
#include "game/units/beasts/beast.h"
#include "game/units/king.h"
#include "game/units/unit_templates.h"
#include "game/units/worker.h"
#include "game/world/resources_drop.h"

namespace game {
namespace {

using Acting = CutsceneData::Cut::Actor::Acting;

constexpr float kBubbleRise = 2.6f;          // along z: the bubbles stand over the figure's head
// Interface units of the bubble's canvas, a hundredth of a world unit each: about half the width
// the intro's camera shows, so a line wraps in two or three and a figure's neighbours stay seen.
constexpr eng::Vec2 kSpeechSize{380, 150};
constexpr float kSpeechPadding = 14;  // between the paper's rim and the text
constexpr eng::Vec2 kEmojiSize{110, 110};
constexpr float kSpeechTextSize = 32;  // drawn smaller when a line does not fit
const eng::Color kSpeechPaper{1, 0.98f, 0.92f, 0.95f};
const eng::Color kSpeechInk{0.2f, 0.14f, 0.1f, 1};

// Hangs a world-space canvas on a figure as its child, so that the bubble follows the figure when
// it walks.
eng::Entity& WorldCanvas(eng::Entity& parent, const std::string& name, eng::Vec2 size) {
    eng::Entity& e = parent.world().CreateEntity(name, &parent.transform());
    e.transform().SetLocalPosition({0, 0, kBubbleRise});
    e.AddComponent<eng::Canvas>().mode = eng::CanvasMode::WorldSpace;
    e.GetComponent<eng::UIRect>()->sizeDelta = size;  // the canvas makes its own rect
    return e;
}

// A figure that speaks or shows an emoji gets the bubbles it lacks.
void AddBubbles(eng::Entity& actor) {
    // The search includes inactive children, because bubbles are switched off as soon as they are
    // made. Without that, an actor who speaks in three cuts would get three bubbles.
    if (!actor.GetComponentInChildren<Message_Bubble>(true)) {
        eng::Entity& speech = WorldCanvas(actor, "Cutscene Speech", kSpeechSize);
        hud::AddImage(speech, "", kSpeechPaper);
        eng::UIRect& inside = hud::Fill(speech, "Text");
        // Offsets run inwards from the lower left and back from the upper right, so the text gets
        // 380 - 28 = 352 by 150 - 28 = 122 units.
        inside.SetOffsetMin({kSpeechPadding, kSpeechPadding});
        inside.SetOffsetMax({-kSpeechPadding, -kSpeechPadding});
        eng::Text& text = hud::AddText(inside.entity(), "", kSpeechTextSize, eng::Alignment::MiddleCenter, kSpeechInk);
        text.wrap = true;
        speech.AddComponent<Message_Bubble>().txts.emplace_back(&text);
        speech.AddComponent<Bubble_In_View>();
        speech.SetActive(false);
    }
    if (!actor.GetComponentInChildren<Emoji_Bubble>(true)) {
        eng::Entity& emoji = WorldCanvas(actor, "Cutscene Emoji", kEmojiSize);
        eng::Image& image = hud::AddImage(hud::Fill(emoji, "Icon").entity(), "");
        emoji.AddComponent<Emoji_Bubble>().imgs.emplace_back(&image);
        emoji.SetActive(false);
    }
}

// Serves for one build and holds references only, so the cutscene and the problem list must
// outlive it; Load uses it as a temporary.
class Script_Builder {
public:
    Script_Builder(Cutscene& c, std::vector<std::string>& p)
        : cutscene(c), world(c.world()), sprites(world.Service<eng::SpriteLibrary>()), problems(p) {}

    // The order matters: the origin and root come before the actors, which need both, and all
    // actors exist before any cut is read, so a cut may name an actor listed anywhere in the
    // script.
    void Build(const Intro_Script& script) {
        King* king = King::Of(world);
        origin = king ? king->transform().position() : eng::Vec3{};
        root = &world.CreateEntity("Intro Actors", &cutscene.transform());
        // An actor that could not be made gets no entry, so each later mention of it is reported
        // as unknown too. If two actors share a name, the later one takes the entry.
        for (const Intro_Script::Actor& a : script.actors)
            if (eng::Entity* e = MakeActor(a, king)) actors[a.name] = e;
        for (const Intro_Script::Cut& c : script.cuts)
            for (const Intro_Script::Acting& acting : c.actors)
                if (!acting.msg.empty() || !acting.emojiIcon.empty())
                    if (eng::Entity* e = Find(acting.actor)) AddBubbles(*e);
        CutsceneData data;
        for (const Intro_Script::Cut& c : script.cuts) data.cuts.push_back(MakeCut(c));
        data.SyncComponents();
        // A negative index counts as 0. With index 2 and an empty list the list grows to three,
        // entries 0 and 1 staying at their defaults; data already at the index is replaced.
        const auto index = static_cast<std::size_t>(std::max(0, cutscene.cutsceneIndex));
        if (cutscene.cutsceneDatas.size() <= index) cutscene.cutsceneDatas.resize(index + 1);
        cutscene.cutsceneDatas[index] = std::move(data);
        cutscene.objsCutsceneRelated.emplace_back(root);
        // One entry covers every actor created here, since they all stand under root. The King
        // does not, so he is not part of it.
        cutscene.objsDestroyWhenDone.emplace_back(root);
    }

private:
    // An empty name means the script left the field out and is no problem; a name that is not in
    // the map is reported. Both give null, which callers must expect.
    eng::Entity* Find(const std::string& name) {
        if (name.empty()) return nullptr;
        auto it = actors.find(name);
        if (it != actors.end()) return it->second.get();
        problems.push_back("unknown actor \"" + name + "\"");
        return nullptr;
    }

    eng::Entity* MakeActor(const Intro_Script::Actor& a, King* king) {
        const eng::Vec3 at = origin + a.at;
        eng::Entity* e = nullptr;
        if (a.kind == "king") {
            // The scene's own King plays the part. He returns early, so he is neither renamed nor
            // moved, and the script's place for him is not used.
            if (king) return &king->entity();
            problems.push_back("no King for \"" + a.name + "\"");
            return nullptr;
        } else if (a.kind == "worker") {
            e = MakeWorker(a);
        } else if (a.kind == "beast") {
            e = world.Instantiate(a.what, &root->transform());
            if (Beast* beast = e ? e->GetComponent<Beast>() : nullptr) beast->isUseInCutscene = true;
        } else if (a.kind == "prop") {
            e = &world.CreateEntity(a.name, &root->transform());
            auto& renderer = e->AddComponent<eng::SpriteRenderer>();
            renderer.sortingLayerName = "Human";
            renderer.sprite = Sprite(a.what);
        } else if (a.kind == "drop") {
            // The script names only the last part of the template: "Wood" asks for "Drop_Wood".
            e = world.Instantiate("Drop_" + a.what, &root->transform());
            if (Resources_Drop* drop = e ? e->GetComponent<Resources_Drop>() : nullptr) {
                drop->SetSprite();
                drop->OnReadyToCollect();
            }
        } else if (a.kind == "point") {
            e = &world.CreateEntity(a.name, &root->transform());
        }
        // Reached with null by an unknown kind, a template that gave nothing, or a worker without
        // a database, so one message covers them all.
        if (!e) {
            problems.push_back("actor \"" + a.name + "\" of kind \"" + a.kind + "\" (" + a.what + ") cannot be made");
            return nullptr;
        }
        e->SetName(a.name);
        // Sets the world position, so where the cutscene object itself stands does not shift the
        // actors.
        e->transform().SetPosition(at);
        return e;
    }

    // Needs the game database for the worker's data; without a holder or database it returns null
    // and MakeActor reports it.
    eng::Entity* MakeWorker(const Intro_Script::Actor& a) {
        const Game_Database* db = Scriptable_Object_Holder::Get() ? Scriptable_Object_Holder::Get()->m_GameDatabase() : nullptr;
        if (!db) return nullptr;
        const Worker_Group_Type type = db->GetWorkerByTypeString(a.what);
        Worker& w = CreateWorkerObject(world, &root->transform());
        w.Initialize(db->GetWorkerByType(type), type, 0, nullptr, false);
        DressWorker(w, type, std::string());
        w.isWanderingWorker = true;  // no group and no fog steps of its own
        w.entity().AddComponent<Cutscene_Delivery>();
        return &w.entity();
    }

    // As with Find, empty is allowed and unknown is reported. A prop whose sprite is unknown is
    // still made, only without a picture.
    eng::SpritePtr Sprite(const std::string& name) {
        if (name.empty()) return nullptr;
        if (eng::SpritePtr sprite = sprites.FindIfAny(name)) return sprite;
        problems.push_back("unknown sprite \"" + name + "\"");
        return nullptr;
    }

    // Shifts script offsets to world places: with the King at {3, 0, 5}, a point {1, 0, 0} becomes
    // {4, 0, 5}.
    std::vector<eng::Vec3> Points(const std::vector<eng::Vec3>& from) const {
        std::vector<eng::Vec3> out;
        for (eng::Vec3 p : from) out.push_back(origin + p);
        return out;
    }

    Acting MakeActing(const Intro_Script::Acting& s) {
        Acting a;
        a.actingTimer = s.actingTimer;
        a.msg = s.msg;
        a.msgShowTimer = s.msgShowTimer;
        a.lookAtTransform = Find(s.lookAtTransform);
        // Zero means that no place was given, so it is passed on as zero; adding the origin would
        // turn it into a look at the King's spot.
        a.lookAt = s.lookAt == eng::Vec3{} ? eng::Vec3{} : origin + s.lookAt;
        a.moveSpeed = s.moveSpeed;
        a.disableWalkAnimation = s.disableWalkAnimation;
        a.moveTargets = Points(s.moveTargets);
        // Unknown names are skipped, so this list can be shorter than the script's and never holds
        // null.
        for (const std::string& name : s.moveTargetsTransform)
            if (eng::Entity* e = Find(name)) a.moveTargetsTransform.emplace_back(e);
        a.actingAnimationName = s.actingAnimationName;
        a.actingAnimationSpeed = s.actingAnimationSpeed;
        a.emojiIcon = Sprite(s.emojiIcon);
        a.emojiIconScale = s.emojiIconScale;
        a.emojiIconHeight = s.emojiIconHeight;
        a.cutsceneParticle = s.cutsceneParticle;
        a.particleTransform = Find(s.particleTransform);
        // An actor that is not a Beast leaves the target null, without a report.
        if (eng::Entity* target = Find(s.targetToAttack)) a.targetToAttack = target->GetComponent<Beast>();
        a.delayBeforeFade = s.delayBeforeFade;
        a.sortingGroupLayer = s.sortingGroupLayer;
        a.isPrintDebug = cutscene.isPrintDebug;
        return a;
    }

    CutsceneData::Cut MakeCut(const Intro_Script::Cut& s) {
        CutsceneData::Cut c;
        c.cutNotes = s.cutNotes;
        c.hangingTimer = s.hangingTimer;
        for (const Intro_Script::Acting& acting : s.actors) {
            CutsceneData::Cut::Actor actor;
            actor.actor = Find(acting.actor);
            // Drops just this actor from the cut; the others and the camera settings are kept.
            if (!actor.actor) continue;
            actor.isUsingInThisCut = acting.isUsingInThisCut;
            actor.isTurnOnTemporaryFoW = acting.isTurnOnTemporaryFoW;
            actor.isTurnOffTemporaryFoW = acting.isTurnOffTemporaryFoW;
            actor.acting = MakeActing(acting);
            c.actors.push_back(std::move(actor));
        }
        c.isTracking = s.isTracking;
        c.cameraDelayTimer = s.cameraDelayTimer;
        c.cameraLerpTo = Find(s.cameraLerpTo);
        // Copied as it stands, without the origin, unlike the places in MakeActing.
        c.cameraOffset = s.cameraOffset;
        c.cameraLerpTimer = s.cameraLerpTimer;
        c.cameraZoom = s.cameraZoom;
        c.zoomLerpTimer = s.zoomLerpTimer;
        c.cameraShakeTimer = s.cameraShakeTimer;
        c.cameraShakePower = s.cameraShakePower;
        c.cameraShakeType = s.cameraShakeType;
        return c;
    }

    Cutscene& cutscene;
    // Members are initialised in the order declared, and sprites is fetched through world, so
    // world must stay above it.
    eng::World& world;
    eng::SpriteLibrary& sprites;
    std::vector<std::string>& problems;
    eng::Entity* root = nullptr;
    eng::Vec3 origin{};
    std::map<std::string, eng::Ref<eng::Entity>> actors;
};

}  // namespace

// False means the text could not be read and the cutscene is untouched. True still allows
// problems, so a caller has to look at the list in both cases.
bool Intro_Script::Load(Cutscene& cutscene, const std::string& text, std::vector<std::string>& problems) {
    Intro_Script script;
    const eng::json::ReadStatus st = eng::json::ReadOverwrite(text, script);
    if (!st) {
        problems.push_back(st.error);
        return false;
    }
    if (st.mismatches > 0) problems.push_back(std::to_string(st.mismatches) + " values of the wrong kind skipped");
    Script_Builder(cutscene, problems).Build(script);
    return true;
}

// The result of Load is not needed, because a failed read also leaves its error in the list. A
// missing file gives one warning and the cutscene stays as it was.
void Intro_Script::LoadShipped(Cutscene& cutscene) {
    const eng::Files folder(eng::Content::Path(kFolder));
    const std::optional<std::string> text = folder.ReadText(kIntroFile);
    std::vector<std::string> problems;
    if (!text) problems.push_back("missing");
    else Load(cutscene, *text, problems);
    for (const std::string& p : problems)
        eng::Log::Warning(std::string("Intro script ") + kFolder + "/" + kIntroFile + ": " + p);
}

}  // namespace game
