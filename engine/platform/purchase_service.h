#pragma once
// The store as the game sees it: it is told the products it sells, answers their prices, and
// takes one purchase at a time, answered later through onPurchaseEnded as bought, cancelled by
// the player, or failed (unknown product, a purchase already under way, the store's own error).
// The local stand-in (local_purchase_service.h) answers the frame after a purchase.
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace eng {

class PurchaseService {
public:
    enum class Outcome { Bought, Cancelled, Failed };
    struct Product {
        std::string id;
        double price = 0;       // in the store's currency
        std::string priceText;  // as the store shows it
    };
    using OnPurchaseEnded = Event<const std::string&, Outcome>;  // product id, outcome

    virtual ~PurchaseService() = default;

    // The products the game may sell; answers onInitialized once their prices are known.
    virtual void Initialize(const std::vector<std::string>& productIds) = 0;
    virtual bool IsInitialized() const = 0;
    // Null for a product the store does not sell (or before Initialize).
    virtual const Product* GetProduct(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId) = 0;

    Event<> onInitialized;
    OnPurchaseEnded onPurchaseEnded;
};

const char* NameOf(PurchaseService::Outcome outcome);

}  // namespace eng
