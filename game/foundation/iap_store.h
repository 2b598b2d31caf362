#pragma once
// The game's one gateway to the store. The shop's offers without a gem price, and the starter
// pack, are taken through it: Buy asks the store for the offer's product and answers the caller
// once with bought, cancelled or failed; only a bought answer grants anything. The products are
// the `sku`s of the offer design data, told to the store when the scene starts; an offer without
// one, or a second purchase while one is under way, fails at once. Our local stand-in serves.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/purchase_service.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Game_Database;

class IAP_Store : public eng::Component, public eng::Singleton<IAP_Store>, public Holder_Access {
public:
    using Outcome = eng::PurchaseService::Outcome;
    using OnPurchase = eng::StaticEvent<const std::string&, Outcome>;  // product id, outcome
    using PurchaseCallback = std::function<void(Outcome)>;
    using eng::Singleton<IAP_Store>::Get;

    static OnPurchase onPurchase;  // every answer to a caller
    static constexpr const char* kBuyText = "BUY";

    // Every product id of the offer design data, in list order, without blanks.
    static std::vector<std::string> ProductIds(const Game_Database& db);

    void Buy(const std::string& productId, PurchaseCallback callback);
    // The store's price text of the product; kBuyText while the store does not know it.
    std::string PriceText(const std::string& productId) const;
    // The store's price, 0 while it does not know the product.
    double Price(const std::string& productId) const;
    bool IsPurchasing() const { return static_cast<bool>(callback_); }
    eng::PurchaseService& service() { return *service_; }

    void OnCreate() override;
    void OnStart() override;

private:
    void Answer(const std::string& productId, Outcome outcome);

    std::unique_ptr<eng::PurchaseService> service_;
    std::string productId_;
    PurchaseCallback callback_;
};

}  // namespace game
