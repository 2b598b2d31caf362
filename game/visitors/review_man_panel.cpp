/*
 * Leads the player from a tap on the reviewer to the rating page or to a prepared support mail.
 * The panel has two pages, of which one shows at a time, and a tap starts at the rating page.
 * ClosePanel also announces the closing, and that event sends the reviewer away. Both links go
 * through Open, which falls back to a toast with the address when there is no usable link or it
 * fails to open.
 */
#include "game/visitors/review_man_panel.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_info.h"
#include "engine/platform/links.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/time_stamp.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/tap_blocker.h"
#include "game/presentation/touch_tap.h"

namespace game {

ReviewManPanel::OnReviewmanPanelSetActive ReviewManPanel::onReviewmanPanelSetActive;

void ReviewManPanel::SetUp() {
    Base_Panel::SetUp();
    SetInstance();
    Listen(Touch_Tap::onReviewmanTap, [this](eng::Entity* e) { Touch_Tap_onReviewmanTap(e); });
    Bind(btnClose, &ReviewManPanel::OnCloseButtonTap);
    Bind(btn5Star, &ReviewManPanel::On5StarButtonTap);
    Bind(btnNo5Star, &ReviewManPanel::OnNo5StarButtonTap);
    Bind(btnSendFeedback, &ReviewManPanel::OnSendFeedbackButtonTap);
    Bind(btnOkayFeedback, &ReviewManPanel::OnOkayFeedbackButtonTap);
}

void ReviewManPanel::Touch_Tap_onReviewmanTap(eng::Entity*) {
    ShowPanel(0);
    // Resets the page on each tap, as an earlier visit may have ended on the feedback page.
    SwitchToRateUsPanel();
}

void ReviewManPanel::SwitchToRateUsPanel() {
    if (objRateUsPanel) objRateUsPanel->SetActive(true);
    if (objEmailUsPanel) objEmailUsPanel->SetActive(false);
}

void ReviewManPanel::SwitchToFeedbackPanel() {
    if (objRateUsPanel) objRateUsPanel->SetActive(false);
    if (objEmailUsPanel) objEmailUsPanel->SetActive(true);
    // Played after the page is switched on, so the animation runs on an active object.
    if (animEmailUsPanel) animEmailUsPanel->Play(kShowState);
}

void ReviewManPanel::ClosePanel() {
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world()))
        blocker->BlockNow(animator ? animator->entity() : entity(), kTapBlockSeconds);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayRequestDecline();
    HidePanel();
    // ReviewManController listens for this false and makes the reviewer walk out; hiding the panel
    // without it would leave him until his bubble runs out.
    onReviewmanPanelSetActive.Invoke(false);
}

void ReviewManPanel::On5StarButtonTap() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    // Set by the tap itself, before any page opens. SpawnReviewMan checks it and sends no further
    // reviewer.
    if (h && h->m_Save()) h->m_Save()->isReview5Star = true;
    ClosePanel();
    OpenRatingPage();
}

// The panel stays open on the feedback page, so the reviewer is not sent off yet, and
// isReview5Star stays unset, so he can come again later.
void ReviewManPanel::OnNo5StarButtonTap() {
    SwitchToFeedbackPanel();
    OpenRatingPage();
}

void ReviewManPanel::OnSendFeedbackButtonTap() {
    EmailUs();
    ClosePanel();
}

void ReviewManPanel::OpenRatingPage() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const std::string url = h && h->m_GameSettings() ? h->m_GameSettings()->gameSettingData.ratingPageUrl : "";
    // Only a web address: the rating page is a page of the store.
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) eng::Log::Warning("ReviewManPanel >> the rating page address '" + url + "' is no http or https address");
    Open(web ? url : std::string(), kRatingNotOpened, url);
}

void ReviewManPanel::EmailUs() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const std::string address =
        h && h->m_GameSettings() ? h->m_GameSettings()->gameSettingData.supportMailAddress : "";
    const std::string link =
        MailLink(address, FormatStamp(NowUnixSeconds()), eng::DeviceInfo::InstallId(), eng::DeviceInfo::Model());
    // MailLink returns an empty link for a bad address; the toast then still shows what is
    // configured.
    if (link.empty()) eng::Log::Warning("ReviewManPanel >> the support address '" + address + "' is no mail address");
    Open(link, kMailNotOpened, address);
}

void ReviewManPanel::Open(const std::string& link, const char* notOpened, const std::string& shownAddress) {
    // An empty link is never handed to the platform; it goes straight to the toast. The shown
    // address lets the player reach it by hand.
    if (!link.empty() && eng::Links::Open(link)) return;
    if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world()))
        toast->ShowToastMessage(std::string(notOpened) + "\n" + shownAddress);
}

// Percent-encodes byte by byte, so a UTF-8 character becomes several codes. A space gives %20, a
// line break %0A, and "é" (bytes C3 A9) gives %C3%A9.
std::string ReviewManPanel::MyEscapeURL(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the most the loop can write, so the string does not grow again.
    out.reserve(text.size() * 3);
    // Unsigned matters: a negative char is not valid input for isalnum, and its shift would index
    // outside kHex.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then low: 0x2F gives 2 and F.
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string ReviewManPanel::MailLink(const std::string& address, const std::string& utcTime,
                                     const std::string& installId, const std::string& deviceModel) {
    // The address goes into the link unescaped, so it has to be checked before anything is built.
    if (!eng::Links::IsMailAddress(address)) return "";
    const std::string product = eng::BuildInfo::ProductName();
    const std::string body = "--------DO NOT DELETE!--------\n \nUTC Time:" + utcTime + "\nGame:" + product +
                             "\nVersion:" + eng::BuildInfo::Version() + "\nReference ID:" + installId + "\n" +
                             deviceModel + "\n \n--------DO NOT DELETE!--------\nDear Ferrowind, ";
    // Subject and body are escaped separately, so that an & or a line break inside them cannot end
    // the field; the separators between the fields stay plain.
    return "mailto:" + address + "?subject=" + MyEscapeURL("Support For " + product) + "&body=" + MyEscapeURL(body);
}

}  // namespace game
