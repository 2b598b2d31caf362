#pragma once
// A dungeon on the map: a cave holding a fixed list of artifacts. Once the museum is open the
// explorer goes in, works its node down and comes out with the next artifact the world lacks;
// the dungeon then rests for a cooldown and takes only so many explorations a day. With every
// artifact found it turns into a stump that the village clears, and then it is gone. Its record
// in the save's dungeon list is keyed by its node's uid, the same key its stump, fog and damage
// records use, so every step of it (the cleared stump included) reaches one record.
#include <string>
#include <vector>

#include "engine/render/particle_effect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/design_items.h"
#include "game/foundation/dungeon_inventory.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/units/dungeon_base.h"

namespace game {

class Fog_Of_War_Object_SetActive;
class Object_Resources;
class Resource_Scale_Animation;

class Dungeon : public Dungeon_Base, public Holder_Access {
public:
    struct SkinData {
        eng::SpritePtr spriteNoMuseum, spriteWorking, spriteCooldown, spriteNormal, spriteStump;
    };
    static constexpr float kPuffScale = 2;
    static constexpr float kResumeSpeedBonus = 9999;
    static constexpr float kResumeSpeedSeconds = 1;
    static constexpr const char* kCooldownToast = "Cooldown!";
    static constexpr const char* kNoExplorerToast = "Explorer is not available!";
    static constexpr const char* kNoMuseumToast = "Museum is not available!";

    eng::Ref<Object_Resources> object_Resources;
    std::vector<const Artifact_Data*> artifact_Datas;  // in the order they are found
    eng::Ref<eng::SpriteRenderer> spriteRenderer;         // the main look
    eng::Ref<eng::SpriteRenderer> spriteRendererWorking;  // shown while the explorer is inside
    SkinData skin;                                        // world 0
    std::vector<SkinData> skinDatas;                      // world n at n - 1
    eng::Ref<eng::ParticleEffect> particleDungeonExploring;
    eng::Ref<Resource_Scale_Animation> scaleAnimation;
    bool isScaled = false;
    eng::Ref<eng::Entity> entrancePosition, walkInPosition;
    eng::Ref<eng::Entity> objTomorrowBubble, objTakedownBubble;
    eng::Ref<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;

    void OnCreate() override;
    // Its parts are set once it is made: it hears them from its first frame on.
    void OnStart() override;
    void OnUpdate() override;

    // --- what the units and the request panel ask ---
    bool IsStumpRightNow() const override;
    Object_Resources* m_ObjectResources() const override { return object_Resources.get(); }
    bool IsTapable() override;
    int m_DeadCount() const override;
    void RefreshBubble() override;
    void OnExplorerTargeted() override;
    eng::Vec3 m_EntracePosition() const override;
    eng::Vec3 m_WalkInPosition() const override;
    void SetActiveFadeSprite(bool isActive) override;
    void Dead() override;
    std::string GetUnownedArtifact() override;
    void CheckStumpBeing() override;
    void m_IsCooldownCounting(bool isCounting) override { isCooldownCounting = isCounting; }
    bool m_IsCooldownCounting() const { return isCooldownCounting; }
    void RefreshSprite() override;

    // The record, found by the node's uid; null before the first world-ready made it.
    Dungeon_Inventory::Data* m_SaveData();
    const std::string& uid() const;
    bool IsAllArtifactCollected() { return GetUnownedArtifact().empty(); }
    bool IsAlreadyWorkingByExplorer();
    void TurnToStump();
    void ResumeExplorer();
    // The first damage of a dungeon never explored plays its spawn scale once.
    void PlayScaleAnimation();
    // The rest left, as the timer writes it: seconds alone, or minutes and seconds (hours dropped).
    static std::string CooldownText(float seconds);

private:
    void World_Controller_onInit();
    void OnHit();
    void OnClean();
    const SkinData& Skin();
    bool IsMuseumFeatureUnlocked();
    bool IsRevealed() const;
    void Puff();
    void RestoreNode();

    bool isCooldownCounting = false;
};

}  // namespace game
