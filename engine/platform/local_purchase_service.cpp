/*
 * Plays the store inside the game world. Initialize builds the product table from the ids and the
 * scripted prices; Purchase settles the outcome at once but leaves it in a PurchaseAnswer
 * component, whose next update destroys its entity and raises onPurchaseEnded.
 */
#include "engine/platform/local_purchase_service.h"

#include <cstdio>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

const char* NameOf(PurchaseService::Outcome outcome) {
    switch (outcome) {
    case PurchaseService::Outcome::Bought: return "bought";
    case PurchaseService::Outcome::Cancelled: return "cancelled";
    case PurchaseService::Outcome::Failed: return "failed";
    }
    return "failed";
}

void PurchaseAnswer::OnUpdate() {
    // The callback is moved to a local so it survives the component's destruction, and the member
    // is emptied so that a further update runs nothing.
    auto run = std::move(answer);
    answer = nullptr;
    world().Destroy(entity());
    if (run) run();
}

// The answer objects belong to the world, which outlives the service only to tear itself down.
LocalPurchaseService::~LocalPurchaseService() {
    // Each pending callback captures the service, so it must not run once the service is gone.
    for (const Ref<PurchaseAnswer>& a : answers_)
        if (a) a->answer = nullptr;
}

std::string LocalPurchaseService::PriceText(double price) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", price);
    return text;
}

void LocalPurchaseService::Initialize(const std::vector<std::string>& productIds) {
    products_.clear();
    for (const std::string& id : productIds) {
        if (id.empty()) continue;
        // Prices are read here only, so one scripted later shows after the next Initialize.
        const auto priced = prices_.find(id);
        const double price = priced == prices_.end() ? kDefaultPrice : priced->second;
        products_[id] = Product{id, price, PriceText(price)};
    }
    initialized_ = true;
    onInitialized.Invoke();
}

const PurchaseService::Product* LocalPurchaseService::GetProduct(const std::string& productId) const {
    const auto found = products_.find(productId);
    return found == products_.end() ? nullptr : &found->second;
}

void LocalPurchaseService::Purchase(const std::string& productId) {
    ++purchases_;
    Outcome outcome = Outcome::Bought;
    // A queued outcome is used up even when the check below turns this purchase into a failure.
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    // The purchase under way keeps its answer; this one fails on its own.
    const bool alongside = purchasing_;
    if (alongside || !GetProduct(productId)) outcome = Outcome::Failed;
    // Only the first purchase owns the flag. If B is asked while A is pending, B fails and its
    // answer leaves purchasing_ true until A's answer arrives.
    if (!alongside) purchasing_ = true;
    std::erase_if(answers_, [](const Ref<PurchaseAnswer>& a) { return !a; });
    auto& answer = world_.CreateEntity(kAnswerName).AddComponent<PurchaseAnswer>();
    answer.answer = [this, productId, outcome, alongside] {
        // Cleared before the event, so a listener can start the next purchase from its handler.
        if (!alongside) purchasing_ = false;
        onPurchaseEnded.Invoke(productId, outcome);
    };
    answers_.emplace_back(&answer);
}

}  // namespace eng
