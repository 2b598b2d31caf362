#pragma once
// One per HUD currency (plus one for collectables): it hears the fly requests of the whole game,
// bursts a handful of icons from a screen point and homes them in on the currency's place, and
// reports the first and the last arrival, on which the counter there counts up and settles.
//
// Every fly that launches an icon reports its own first arrival: flies carry unique tags, and a
// grant below one whole icon still flies one icon, so no grant is lost to the counter.
#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/design_items.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/presentation/coin_flight.h"
#include "game/presentation/ui_coin_fly_move.h"

namespace game {

class UI_Coin_Fly_Target;

class UI_Coin_Fly_Effect : public eng::Component, public Holder_Access {
public:
    using OnFly = Coin_Flight::Event;  // the fly every publisher raises
    using OnInit = eng::StaticEvent<UI_Coin_Fly_Effect*>;
    // amount, isDouble, newEndPos, isDecrease
    using OnUICoinFlyEffectArrived = eng::Event<float, bool, eng::Entity*, bool>;
    using OnCurrencyReachPosition = eng::StaticEvent<Currency_Type>;

    using Request = Coin_Flight;

    static OnInit onInit;
    static OnCurrencyReachPosition onCurrencyReachPosition;
    // What the game's objects above ask the flies for, heard by every effect: a fly with a pile's
    // or a grant's icon (the currency's own when empty), and a trailing fly at its own icon and size.
    static OnFly onFlySpecificIcon;
    static OnFly onFlyWithIcon;
    OnUICoinFlyEffectArrived onFirstUICoinFlyEffectArrived;
    OnUICoinFlyEffectArrived onLastUICoinFlyEffectArrived;
    eng::Event<> onPlay;

    float amount = 0;
    bool isDouble = false;
    eng::Ref<eng::Entity> newEndPos;
    eng::Ref<UI_Coin_Fly_Target> lastUICoinFlyTarget;
    eng::Ref<eng::UIRect> collapseTarget;
    eng::Ref<eng::UIRect> endPos;
    eng::Ref<eng::UIRect> endPosNewTarget;
    std::optional<Resources_Data> currency;
    bool isCollectable = false;
    // A burst at each fly's start (an interface particle on its own element), or none.
    eng::Ref<eng::ParticleEffect> decorParticle;

    eng::Vec2 imageSize{100, 100};
    int particleCount = 5;
    int particleCountDoubleReward = 15;
    eng::Curve lerpCurve = eng::Curve::EaseInOut(0, 0, 1, 1);
    eng::Curve lerpCurveScale = eng::Curve::EaseInOut(0, 0, 1, 1);
    float lerpCurveTimer = 2;
    eng::Vec2 lerpTimerUncertainty{0, 2};
    float timerOverLapTime = 1;
    float burstPower = 340;
    float burstTimer = 1;

    std::vector<eng::Ref<eng::Entity>> objectPool;
    std::vector<eng::Ref<eng::Entity>> objectList;
    std::vector<int> fireCounts;  // tags of flies whose first icon has not landed

    bool IsCurrencyNull() const { return !currency.has_value(); }
    Currency_Type GetCurrencyType() const { return currency ? currency->currency_Type : Currency_Type::None; }
    eng::UIRect* m_EndPos();
    eng::UIRect* m_CollapseTarget();
    eng::UIRect* EndPosNewTarget() const { return endPosNewTarget.get(); }
    void EndPosNewTarget(eng::UIRect* r) { endPosNewTarget = r; }

    // The three request shapes.
    void OnFlyRequest(eng::Vec3 pos, float amount, Currency_Type c, bool isDouble, int fixedParticleCount = 0,
                      eng::Entity* newEndPos = nullptr, bool isDecrease = false, bool isScaleDown = false);
    void OnFlySpecificIcon(const Sprite& icon, eng::Vec3 pos, float amount, Currency_Type c, bool isDouble,
                           int fixedParticleCount = 0, eng::Entity* newEndPos = nullptr, bool isDecrease = false,
                           bool isScaleDown = false);
    void OnFireParticle(const Request& r);
    // Icons a request flies.
    int IconCount(float amount, bool isDouble, int fixedParticleCount) const;

    void OnCreate() override;
    void OnStart() override { onInit.Invoke(this); }

private:
    void OnEndPosNewTargetActive(Currency_Type c, eng::UIRect* rect, UI_Coin_Fly_Target* target);
    void PlayCoinFlyEffect(eng::Vec2 start, eng::Vec2 destination, int count, const Request& r);
    eng::Entity& TakeIcon(eng::Vec2 start);
    void OnCoinArrived(UI_Coin_Fly_Move& mover);
    eng::Vec2 ToLocal(eng::Vec2 screen) const;
    eng::Vec2 CentreOf(const eng::Entity& e) const;
    eng::SpritePtr IconSprite(const Sprite& icon);

    int nextFireTag = 0;
};

}  // namespace game
