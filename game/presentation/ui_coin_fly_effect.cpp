/*
 * Launches icons for fly requests and tells listeners when they land. Every request heard in
 * OnCreate ends in OnFireParticle, which drops those meant for another effect, picks a destination
 * and starts the icons. A UI_Coin_Fly_Move moves each icon and calls back OnCoinArrived, which
 * raises the arrival events and returns the icon to the pool. An icon sits in objectList while it
 * flies and in objectPool afterwards, and fireCounts tells a fly's first landing from its later
 * ones.
 */
#include "game/presentation/ui_coin_fly_effect.h"

#include <algorithm>

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/foundation/save.h"
#include "game/presentation/cut_in_resources_fly.h"
#include "game/presentation/currency_lerp.h"
#include "game/presentation/ui_coin_fly_target.h"

namespace game {

UI_Coin_Fly_Effect::OnInit UI_Coin_Fly_Effect::onInit;
UI_Coin_Fly_Effect::OnCurrencyReachPosition UI_Coin_Fly_Effect::onCurrencyReachPosition;
UI_Coin_Fly_Effect::OnFly UI_Coin_Fly_Effect::onFlySpecificIcon;
UI_Coin_Fly_Effect::OnFly UI_Coin_Fly_Effect::onFlyWithIcon;
// The methods of UI_Coin_Fly_Target are all inline in its header, so its static event gets its
// single definition here.
UI_Coin_Fly_Target::OnUICoinFlyTargetActive UI_Coin_Fly_Target::onUICoinFlyTargetActive;

void UI_Coin_Fly_Effect::OnCreate() {
    // The plain flies and those with a pile's or a grant's icon, at the icon's own size.
    const auto specificIcon = [this](const Coin_Flight& f) {
        OnFlySpecificIcon(f.icon, f.pos, f.amount, f.currencyType, f.isDouble, f.fixedParticleCount,
                          f.newEndPos, f.isDecrease, f.isScaleDown);
    };
    Listen(Cut_In_Resources_Fly::onFly, specificIcon);
    // What a tap on the King collected, the rewards of his notices, the away income, and what the
    // shop's offers, the merchant and the advice wise man grant.
    Listen(onFlySpecificIcon, specificIcon);
    // Trailing-icon requests: a collected decoration bonus, a finished decoration's gems, the
    // starter pack's currencies.
    Listen(onFlyWithIcon, [this](const Coin_Flight& f) { OnFireParticle(f); });
    Listen(UI_Coin_Fly_Target::onUICoinFlyTargetActive,
           [this](Currency_Type c, eng::UIRect* r, UI_Coin_Fly_Target* t) { OnEndPosNewTargetActive(c, r, t); });
}

void UI_Coin_Fly_Effect::OnFlyRequest(eng::Vec3 pos, float a, Currency_Type c, bool d, int fixed, eng::Entity* end,
                                      bool isDecrease, bool isScaleDown) {
    OnFlySpecificIcon({}, pos, a, c, d, fixed, end, isDecrease, isScaleDown);
}

void UI_Coin_Fly_Effect::OnFlySpecificIcon(const Sprite& icon, eng::Vec3 pos, float a, Currency_Type c, bool d,
                                           int fixed, eng::Entity* end, bool isDecrease, bool isScaleDown) {
    // An effect for collectables takes requests only through onFlyWithIcon, which goes straight to
    // OnFireParticle.
    if (isCollectable) return;
    OnFireParticle({pos, a, c, d, fixed, end, isDecrease, isScaleDown, icon, 1});
}

// A fixed count wins over the amount. Otherwise the amount is cut to whole icons and capped: with
// the default limits 3.7 flies 3, 0.4 flies 1, and 200 flies 5, or 15 when doubled. Zero or less
// flies none.
int UI_Coin_Fly_Effect::IconCount(float a, bool d, int fixedParticleCount) const {
    if (fixedParticleCount > 0) return fixedParticleCount;
    const int limit = d ? particleCountDoubleReward : particleCount;
    if (a >= static_cast<float>(limit)) return limit;
    // A grant below one whole icon still flies one, so that it reaches the counter.
    return a > 0 ? std::max(1, static_cast<int>(a)) : 0;
}

void UI_Coin_Fly_Effect::OnFireParticle(const Request& r) {
    // Every effect hears every request, so each must filter: a currency effect takes its own
    // currency, a collectable one takes only collectables that name an icon.
    const bool mine = !isCollectable && currency && r.currencyType == currency->currency_Type;
    const bool collectable = isCollectable && r.currencyType == Currency_Type::Collectable && !r.icon.empty();
    if (!mine && !collectable) return;
    eng::UIRect* destination = nullptr;
    if (r.newEndPos) {
        newEndPos = r.newEndPos;
        destination = r.newEndPos->GetComponent<eng::UIRect>();
    }
    // This also covers a requested end object that has no UIRect.
    if (!destination) destination = m_EndPos();
    isDouble = r.isDouble;
    amount = r.amount;
    // A panel's active target overrides both the requested end and the currency's own place.
    // newEndPos stays stored all the same and is still reported with the last arrival.
    if (endPosNewTarget) {
        destination = endPosNewTarget.get();
        if (lastUICoinFlyTarget && lastUICoinFlyTarget->m_CurrencyLerp())
            lastUICoinFlyTarget->m_CurrencyLerp()->m_UICoinFlyEffect(this);
    }
    const eng::Vec2 start = ToLocal({r.pos.x, r.pos.y});
    // With no destination the end equals the start, so the mover is already within its arrival
    // distance and the icons land without moving.
    const eng::Vec2 end = destination ? CentreOf(destination->entity()) : start;
    PlayCoinFlyEffect(start, end, IconCount(r.amount, r.isDouble, r.fixedParticleCount), r);
}

// Finds the marker of this currency once and keeps its rect. The search runs again only while
// endPos is empty, and an effect without a currency never searches.
eng::UIRect* UI_Coin_Fly_Effect::m_EndPos() {
    if (!endPos && currency) {
        for (Cut_In_Resources_Fly* marker : world().FindAll<Cut_In_Resources_Fly>(true))
            if (marker->m_CurrencyType() == currency->currency_Type) {
                endPos = marker->entity().GetComponent<eng::UIRect>();
                break;
            }
    }
    // Visibility is checked on each call, not cached, so a fly goes to the fallback only while the
    // place is hidden.
    if (endPos && endPos->entity().activeInHierarchy()) return endPos.get();
    return m_CollapseTarget();
}

eng::UIRect* UI_Coin_Fly_Effect::m_CollapseTarget() {
    if (!collapseTarget)
        if (auto* marker = world().FindFirst<UI_Coin_Fly_Collapse_Target>())
            collapseTarget = marker->entity().GetComponent<eng::UIRect>();
    return collapseTarget.get();
}

// A disabled target sends a null rect, which clears the override and returns later flies to the
// usual place. Icons already flying keep the destination copied into their Flight.
void UI_Coin_Fly_Effect::OnEndPosNewTargetActive(Currency_Type c, eng::UIRect* rect, UI_Coin_Fly_Target* target) {
    if (!currency || c != currency->currency_Type) return;
    lastUICoinFlyTarget = target;
    endPosNewTarget = rect;
}

void UI_Coin_Fly_Effect::PlayCoinFlyEffect(eng::Vec2 start, eng::Vec2 destination, int count, const Request& r) {
    // Unique tags: overlapping flies each report their own first arrival.
    const int tag = nextFireTag++;
    // A fly without icons must not leave a tag, because only a landing icon removes it.
    if (count > 0) fireCounts.push_back(tag);
    if (eng::ParticleEffect* burst = decorParticle.get()) {
        if (auto* rect = burst->entity().GetComponent<eng::UIRect>()) rect->anchoredPosition = start;
        burst->transform().SetAsLastSibling();  // over the icons still flying; the new ones go above
        burst->Play();
    }
    const eng::SpritePtr sprite = IconSprite(r.icon);
    for (int i = 0; i < count; ++i) {
        eng::Entity& icon = TakeIcon(start);
        auto* image = icon.GetComponent<eng::Image>();
        image->sprite = sprite;
        image->raycastTarget = false;
        icon.GetComponent<eng::UIRect>()->sizeDelta = imageSize * r.sizeMultiplier;
        UI_Coin_Fly_Move::Flight f;
        f.endPos = destination;
        f.lerpCurve = lerpCurve;
        f.lerpCurveScale = lerpCurveScale;
        f.lerpTimer = lerpCurveTimer;
        // A decrease does not scatter: zero power puts the burst point on the start. The mover
        // still adds its random extra to the zero time, so by default 0 to 2 seconds less the
        // overlap of 1 delays homing by up to 1 second.
        f.burstPower = r.isDecrease ? 0 : burstPower;
        f.burstTimer = r.isDecrease ? 0 : burstTimer;
        f.lerpTimerUncertainty = lerpTimerUncertainty;
        f.overlapTime = timerOverLapTime;
        f.fireCount = tag;
        // Each icon carries the whole amount, not a share, because the arrival events report the
        // amount of whichever icon triggers them.
        f.amount = amount;
        f.isDouble = isDouble;
        f.isDecrease = r.isDecrease;
        f.isScaleDown = r.isScaleDown;
        icon.GetComponent<UI_Coin_Fly_Move>()->PlayCoinFlyEffect(std::move(f),
                                                                 [this](UI_Coin_Fly_Move& m) { OnCoinArrived(m); });
    }
    onPlay.Invoke();
}

eng::Entity& UI_Coin_Fly_Effect::TakeIcon(eng::Vec2 start) {
    // Pooled icons can be destroyed from elsewhere, so dead references go first and front() below
    // is a live entity.
    std::erase_if(objectPool, [](const auto& o) { return !o; });
    eng::Entity* icon = nullptr;
    if (!objectPool.empty()) {
        icon = objectPool.front().get();
        objectPool.erase(objectPool.begin());
    } else {
        icon = &world().CreateEntity("Coin", &transform());
        auto& rect = icon->AddComponent<eng::UIRect>();
        // Anchoring to the corner makes anchoredPosition count from the same origin as ToLocal.
        rect.anchorMin = rect.anchorMax = {0, 0};
        icon->AddComponent<eng::Image>();
        icon->AddComponent<UI_Coin_Fly_Move>();
    }
    objectList.emplace_back(icon);
    // The position must be set before the flight starts, since the mover reads its starting point
    // from the rect.
    icon->GetComponent<eng::UIRect>()->anchoredPosition = start;
    icon->transform().SetAsLastSibling();
    return *icon;
}

void UI_Coin_Fly_Effect::OnCoinArrived(UI_Coin_Fly_Move& mover) {
    // The first icon of a fly finds its tag and removes it, so the later ones skip this block. A
    // decrease uses up its tag without raising the event.
    if (auto it = std::find(fireCounts.begin(), fireCounts.end(), mover.fireCount()); it != fireCounts.end()) {
        fireCounts.erase(it);
        if (!mover.isDecrease()) onFirstUICoinFlyEffectArrived.Invoke(mover.amount(), mover.isDouble(), nullptr, false);
    }
    auto it = std::find(objectList.begin(), objectList.end(), eng::Ref<eng::Entity>(&mover.entity()));
    if (it == objectList.end()) return;
    objectList.erase(it);
    // The list is shared by overlapping flies, so two of them give two first arrivals but one last
    // arrival, with the values of the icon that lands last.
    if (objectList.empty()) {
        if (currency) onCurrencyReachPosition.Invoke(currency->currency_Type);
        if (eng::Entity* target = newEndPos.get()) {
            // Cleared before the event, so that a listener starting a new fly with its own end
            // object does not have it wiped afterwards.
            newEndPos.reset();
            onLastUICoinFlyEffectArrived.Invoke(mover.amount(), mover.isDouble(), target, mover.isDecrease());
        } else {
            onLastUICoinFlyEffectArrived.Invoke(mover.amount(), mover.isDouble(), nullptr, false);
        }
    }
    // Pooled only after the events, so a fly started by a listener cannot take this icon while its
    // values are still being reported.
    objectPool.emplace_back(&mover.entity());
}

eng::Vec2 UI_Coin_Fly_Effect::ToLocal(eng::Vec2 screen) const {
    std::optional<eng::UIPlacement> p = eng::PlacementOf(entity());
    if (!p) return screen;
    const eng::Vec2 local = p->frame.Unmap(screen);
    // Shifts the origin to the rect's corner: a point at (300, 200) in a rect starting at (100,
    // 50) becomes (200, 150).
    return {local.x - p->rect.x, local.y - p->rect.y};
}

eng::Vec2 UI_Coin_Fly_Effect::CentreOf(const eng::Entity& e) const {
    std::optional<eng::UIPlacement> p = eng::PlacementOf(e);
    return p ? ToLocal(p->screenRect().center()) : eng::Vec2{};
}

eng::SpritePtr UI_Coin_Fly_Effect::IconSprite(const Sprite& icon) {
    auto& library = world().Service<eng::SpriteLibrary>();
    // A named icon is the only candidate, with no fall back to the currency's. An empty name tries
    // the currency's 30px icon and then its normal one, for the saved world or world 0 without a
    // save.
    std::vector<Sprite> names{icon};
    if (icon.empty() && currency) {
        Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
        const int w = save ? save->currentWorld : 0;
        names = {currency->GetIcon(IconWeight::icon_30px, w), currency->GetIcon(IconWeight::icon, w)};
    }
    for (const Sprite& n : names)
        if (eng::SpritePtr sprite = n.empty() ? nullptr : library.FindIfAny(n)) return sprite;
    return nullptr;
}

}  // namespace game
