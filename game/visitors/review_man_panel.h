#pragma once
// The reviewer's question. A tap on his bubble opens it on the rating view: five stars mark the
// save (he never comes again), close the panel and open the store's rating page; fewer stars open
// the rating page too and turn the panel into a feedback view, whose Send composes a support mail
// (address, subject and a fixed body with the UTC time, the game, its version, the install's
// random id and the device's kind). Links open through the platform's link handler; when nothing
// opens, a toast says so with the address. Closing the panel sends the reviewer away.
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "game/presentation/base_panel.h"

namespace game {

class ReviewManPanel : public Base_Panel, public eng::WorldInstance<ReviewManPanel> {
public:
    using OnReviewmanPanelSetActive = eng::StaticEvent<bool>;
    static OnReviewmanPanelSetActive onReviewmanPanelSetActive;  // false when the panel closes

    static constexpr float kTapBlockSeconds = 1.5f;
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kRatingNotOpened = "The rating page did not open. You can find it at";
    static constexpr const char* kMailNotOpened = "No mail program opened. Write to us at";

    eng::Ref<eng::Button> btnClose, btn5Star, btnNo5Star, btnSendFeedback, btnOkayFeedback;
    eng::Ref<eng::Entity> objRateUsPanel, objEmailUsPanel;
    eng::Ref<eng::Animator> animEmailUsPanel;

    ReviewManPanel() = default;
    ReviewManPanel(Base_Panel::Objects objects, const std::function<void(ReviewManPanel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;

    void Touch_Tap_onReviewmanTap(eng::Entity* tapped);
    void SwitchToRateUsPanel();
    void SwitchToFeedbackPanel();
    void ClosePanel();
    void EmailUs();
    void OnCloseButtonTap() { ClosePanel(); }
    void On5StarButtonTap();
    void OnNo5StarButtonTap();
    void OnSendFeedbackButtonTap();
    void OnOkayFeedbackButtonTap() { ClosePanel(); }

    // Form-encoded, every space written "%20" (never "+").
    static std::string MyEscapeURL(const std::string& text);
    // The support mail's link; empty when the address is no plain mail address.
    static std::string MailLink(const std::string& address, const std::string& utcTime, const std::string& installId,
                                const std::string& deviceModel);

private:
    void OpenRatingPage();
    // Opens the link, or tells the player it did not open and where to go instead.
    void Open(const std::string& link, const char* notOpened, const std::string& shownAddress);
};

}  // namespace game
