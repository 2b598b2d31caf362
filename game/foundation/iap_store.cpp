/*
 * Carries one purchase at a time from the caller to the purchase service and back. OnCreate builds
 * the service and subscribes to its results, OnStart hands it the product ids, Buy stores the
 * callback, and Answer matches the result to it. callback_ doubles as the busy flag: while it is
 * set, another Buy is refused.
 */
#include "game/foundation/iap_store.h"

#include "engine/core/log.h"
#include "engine/platform/local_purchase_service.h"
#include "game/foundation/game_database.h"

namespace game {

IAP_Store::OnPurchase IAP_Store::onPurchase;

std::vector<std::string> IAP_Store::ProductIds(const Game_Database& db) {
    std::vector<std::string> ids;
    const auto add = [&ids](const auto& list) {
        for (const auto& offer : list)
            if (!offer.sku.empty()) ids.push_back(offer.sku);
    };
    add(db.iap_Hiring_Board_Datas);
    add(db.iap_Pack_Datas);
    add(db.iap_Gem_Datas);
    add(db.iap_Other_Datas);
    return ids;
}

void IAP_Store::OnCreate() {
    SetInstance();
    service_ = std::make_unique<eng::LocalPurchaseService>(world());
    Listen(service_->onPurchaseEnded, [this](const std::string& id, Outcome outcome) { Answer(id, outcome); });
}

void IAP_Store::OnStart() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    service_->Initialize(db ? ProductIds(*db) : std::vector<std::string>{});
}

void IAP_Store::Buy(const std::string& productId, PurchaseCallback callback) {
    // A refusal leaves productId_ and callback_ alone, so a purchase under way still gets its own
    // answer.
    if (productId.empty() || callback_) {
        eng::Log::Warning(productId.empty() ? "IAP_Store >> Buy >> the offer has no product id"
                                            : "IAP_Store >> Buy >> a purchase is under way: " + productId);
        onPurchase.Invoke(productId, Outcome::Failed);
        if (callback) callback(Outcome::Failed);
        return;
    }
    eng::Log::Info("IAP_Store >> Buy >> " + productId);
    // Both are set before Purchase, so a result reported from inside that call already finds its
    // caller.
    productId_ = productId;
    callback_ = std::move(callback);
    service_->Purchase(productId);
}

void IAP_Store::Answer(const std::string& productId, Outcome outcome) {
    if (!callback_ || productId != productId_) return;  // not the purchase the game waits for
    eng::Log::Info("IAP_Store >> " + productId + " >> " + eng::NameOf(outcome));
    // The callback is moved out and the member cleared before anyone is told, so a listener or the
    // callback itself may start the next purchase at once. A moved-from std::function has no
    // guaranteed state, hence the explicit null.
    PurchaseCallback callback = std::move(callback_);
    callback_ = nullptr;
    onPurchase.Invoke(productId, outcome);
    callback(outcome);
}

std::string IAP_Store::PriceText(const std::string& productId) const {
    // service_ is null until OnCreate has run.
    const eng::PurchaseService::Product* p = service_ ? service_->GetProduct(productId) : nullptr;
    return p ? p->priceText : kBuyText;
}

double IAP_Store::Price(const std::string& productId) const {
    const eng::PurchaseService::Product* p = service_ ? service_->GetProduct(productId) : nullptr;
    return p ? p->price : 0;
}

}  // namespace game
