#pragma once
// Our stand-in for the store: every product it is told of is on sale at a price of its table
// (kDefaultPrice unless a test sets one), and a purchase is answered the frame after it was asked,
// bought unless a test queued another outcome. A second purchase while one is under way, or one
// of a product it does not sell, fails, as a store would.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/purchase_service.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {

class World;

// Delivers the pending answer on the next frame.
class PurchaseAnswer : public Component {
public:
    std::function<void()> answer;
    void OnUpdate() override;
};

class LocalPurchaseService : public PurchaseService {
public:
    static constexpr double kDefaultPrice = 0.99;
    static constexpr const char* kAnswerName = "Store_Answer";

    explicit LocalPurchaseService(World& world) : world_(world) {}
    ~LocalPurchaseService() override;

    void Initialize(const std::vector<std::string>& productIds) override;
    bool IsInitialized() const override { return initialized_; }
    const Product* GetProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;

    // Tests: the price of a product from the next Initialize; the next purchases end as queued.
    void ScriptPrice(const std::string& productId, double price) { prices_[productId] = price; }
    void ScriptOutcome(Outcome outcome) { outcomes_.push_back(outcome); }
    int purchaseCount() const { return purchases_; }
    bool isPurchasing() const { return purchasing_; }

    static std::string PriceText(double price);

private:
    World& world_;
    bool initialized_ = false;
    std::map<std::string, double> prices_;
    std::map<std::string, Product> products_;
    std::deque<Outcome> outcomes_;
    int purchases_ = 0;
    bool purchasing_ = false;
    std::vector<Ref<PurchaseAnswer>> answers_;
};

}  // namespace eng
