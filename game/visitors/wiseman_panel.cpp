/*
 * Shows the wise man's offer when his bubble is tapped, with a bar that follows his stay, and
 * grants the gift after a watched video. The gift is quoted twice, once to fill the texts and
 * again when the video succeeds, so the grant follows whoever is visiting by then. The gift is
 * executed first; its flight, the animation and the sound come only if that worked. Closing the
 * panel brings his bubble back without touching his stay.
 */
#include "game/visitors/wiseman_panel.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/ads.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/presentation/sfx_controller.h"
#include "game/units/worker.h"
#include "game/visitors/wandering_worker.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "game/visitors/wiseman_controller.h"
#include "game/visitors/wiseman_gift.h"
#include "game/visitors/wiseman_timed_panel.h"

namespace game {

Wiseman_Panel::OnWatchAds Wiseman_Panel::onWatchAds;

void Wiseman_Panel::SetUp() {
    Base_Panel::SetUp();
    SetInstance();
    Listen(Wiseman_Inventory::onTimeChanged, [this](const std::string&) {
        if (m_IsAnyPanelOpened() || IsShow()) UpdateTimerBar();
    });
    Listen(Wiseman_Inventory::onTimeOut, [this](const Base_Timer_Inventory::Data&) {
        if (!IsShow()) return;
        HidePanel();
        Tutorial_State::onTapHintHide.Invoke();
    });
    Listen(Wandering_Worker_Bubble::onWisemanBubbleTap,
           [this](const std::string&) { Wandering_Worker_Bubble_onWisemanBubbleTap(); });
    Bind(btnWatchAds, &Wiseman_Panel::OnWatchAdsBtnTap);
    Bind(btnClose, &Wiseman_Panel::OnCloseBtnTap);
}

std::string Wiseman_Panel::OfferText(const std::string& amount, const std::string& name) {
    return Wiseman_Timed_Panel::FillOffer(kOfferFormat, amount, name);
}

void Wiseman_Panel::UpdateTimerBar() {
    Save_Data* world = WorldData();
    Game_Settings* settings = HeldSettings();
    const Base_Timer_Inventory::Data* stay = world ? world->wiseman_Inventory.GetData(Wiseman_Controller::kStay) : nullptr;
    const float whole = settings ? settings->gameSettingData.wisemanTimeOut : 0;
    // With 30 seconds left of a wisemanTimeOut of 120 the bar is a quarter full. A whole time of 0
    // gives an empty bar instead of a division by zero, and without a running stay the bar keeps
    // its last fill.
    if (stay && imgTimerFillAmount) imgTimerFillAmount->SetFillAmount(whole > 0 ? stay->timeLeft / whole : 0);
}

void Wiseman_Panel::Wandering_Worker_Bubble_onWisemanBubbleTap() {
    const Offer_Quote quote = QuoteWisemanGift(Village::Of(world()));
    // The quote has no gift when no wise man is visiting; the panel then falls back to Food with
    // the gift's default amount rather than read the front of an empty list.
    const Offer_Quote::Gift gift =
        quote.gives.empty() ? Offer_Quote::Gift{.currency = Currency_Type::Food} : quote.gives.front();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    UpdateTimerBar();
    const Currency_Type currency = gift.currency;
    const Resources_Data* data = db ? db->GetResourcesDataByCurrencyType(currency) : nullptr;
    // Without resource data the name becomes empty, so the name from an earlier offer does not
    // stay.
    rewardName = data ? data->title : std::string();
    if (imgReward && data) {
        auto& library = world().Service<eng::SpriteLibrary>();
        // Find is called only for an icon the library contains. Otherwise the sprite is cleared,
        // which keeps the picture of an earlier offer from showing beside the new text.
        imgReward->sprite = library.Contains(data->icon20px) ? library.Find(data->icon20px) : nullptr;
    }
    rewardAmount = std::to_string(gift.amount);
    if (txtAmount) txtAmount->text = "x" + rewardAmount;
    if (txtsRequestReward) txtsRequestReward->text = OfferText(rewardAmount, rewardName);
    ShowPanel(1);
}

void Wiseman_Panel::ShowPanel(int sfxType) {
    Base_Panel::ShowPanel(sfxType);
    // Until the player has listened once, the finger points at the watch button.
    if (!Tutorial_State::IsTutorialCanShow(true, Tutorial_State::TutorialType::Wiseman)) return;
    if (tutorialFingerAction) tutorialFingerAction->SetActive(true);
    Tutorial_State::onTapHintHide.Invoke();
}

void Wiseman_Panel::HidePanel(Panel_Hide how) {
    // The options arrive by value, so forcing this flag off overrules the caller's choice for this
    // panel without changing the caller's own copy.
    how.isUsingShowReverseToHide = false;
    Base_Panel::HidePanel(how);
    if (tutorialFingerAction) tutorialFingerAction->SetActive(false);
    Tutorial_State::isTutorialWorkerOn = false;
}

void Wiseman_Panel::OnWatchAdsBtnTap() {
    Wiseman_Timed_Panel::BlockTaps(*this);
    // The video can end after the panel has gone. The callback therefore holds a ref instead of
    // the bare pointer and tests it before calling into the panel.
    eng::Ref<Wiseman_Panel> self(this);
    if (Ads* ads = Ads::Get())
        ads->ShowVideoAds([self](bool ok) {
            if (self) self->OnWatchAdsCallback(ok);
        });
    // Runs at the tap itself and does not wait for the video, so it happens even if the video is
    // not watched to the end.
    Tutorial_State::OnListenWiseman();
}

void Wiseman_Panel::OnWatchAdsCallback(bool isSuccess) {
    if (!isSuccess) return;
    const Offer_Quote quote = QuoteWisemanGift(Village::Of(world()));
    // If the wise man left during the video, this returns false and the method ends with no gift,
    // no event and no flight.
    if (!ExecuteWisemanGift(quote, Village::Of(world()))) return;
    onWatchAds.Invoke(kPlacement);
    // The gift is already in storage, so FlyGift can return early without the player losing
    // anything. The flights start before HidePanel because they take their origin from the watch
    // button on this panel.
    for (const Offer_Quote::Gift& gift : quote.gives) FlyGift(gift.currency, gift.amount);
    HidePanel();
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyGranted);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayKingTap();
}

// Wood, stone, gems and marble fly as one flight; food as its three kinds; a key not at all.
void Wiseman_Panel::FlyGift(Currency_Type currency, int amount) {
    if (!UI_Coin_Fly_Effect::onFlySpecificIcon.HasListeners()) return;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const std::vector<Sprite> sprites = h ? h->m_FlySprites() : std::vector<Sprite>{};
    std::optional<eng::UIPlacement> p = btnWatchAds ? eng::PlacementOf(btnWatchAds->entity()) : std::nullopt;
    // The flight starts at the middle of the watch button, or at the zero point when the button or
    // its placement is missing.
    const eng::Vec2 from = p ? p->screenRect().center() : eng::Vec2{};
    const auto fly = [&](std::size_t sprite, float value) {
        // A sprite index past the end of the list is skipped, so a short list means a missing
        // flight and not a read out of bounds.
        if (sprite < sprites.size())
            UI_Coin_Fly_Effect::onFlySpecificIcon.Invoke(
                {.pos = {from.x, from.y, 0}, .amount = value, .currencyType = currency, .icon = sprites[sprite]});
    };
    // The indices rely on the order of m_FlySprites: 0 to 2 are the kinds of food, 3 stone, 4
    // wood, 5 marble and 6 gems. Reordering that list means changing the numbers here.
    switch (currency) {
        case Currency_Type::Wood: return fly(4, static_cast<float>(amount));
        case Currency_Type::Stone: return fly(3, static_cast<float>(amount));
        case Currency_Type::Gem: return fly(6, static_cast<float>(amount));
        case Currency_Type::Marble: return fly(5, static_cast<float>(amount));
        case Currency_Type::Food: {
            // Whole-number division: an amount of 10 gives three flights of 3. Amounts up to 2
            // would divide to 0, so each kind then flies as 1.
            const float each = amount <= 2 ? 1.0f : static_cast<float>(amount / 3);
            for (std::size_t kind : {0u, 1u, 2u}) fly(kind, each);
            return;
        }
        default: return;
    }
}

void Wiseman_Panel::OnCloseBtnTap() {
    Wiseman_Timed_Panel::BlockTaps(*this);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayRequestDecline();
    // His bubble comes back; his stay runs on.
    if (Worker* wiseman = Wiseman_Controller::VisitingWiseman(world()))
        if (Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Of(world()))
            pool->SpawnAtPosition(wiseman->transform().position() + eng::Vec3{0, 0, Wandering_Worker::kBubbleShift},
                                  wiseman->step, {eng::Ref<Worker>(wiseman)});
    HidePanel();
}

}  // namespace game
