#include "game/foundation/iap_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/local_purchase_service.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "support/driver.h"
#include "support/game_holder.h"

namespace {

using game::IAP_Store;
using Outcome = IAP_Store::Outcome;

class IAP_StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto db = std::make_shared<game::Game_Database>();
        game::IAP_Gem_Data gems;
        gems.uid = "IAP_011";
        gems.sku = "gems_small";
        db->iap_Gem_Datas.push_back(gems);
        game::IAP_Pack_Data pack;
        pack.uid = "IAP_001";  // no product id: the store cannot sell it
        db->iap_Pack_Datas.push_back(pack);
        testing_support::AddHolder(d.world(), std::make_shared<game::Save>(), nullptr, db);
        store = &d.world().CreateEntity("IAP_Store").AddComponent<IAP_Store>();
        local().ScriptPrice("gems_small", 4.99);
        d.Frames(1);  // the start tells the store its products
    }
    eng::LocalPurchaseService& local() { return dynamic_cast<eng::LocalPurchaseService&>(store->service()); }
    // Buys and steps one frame; the answer, or none.
    std::optional<Outcome> BuyNow(const std::string& product) {
        std::optional<Outcome> answer;
        store->Buy(product, [&answer](Outcome o) { answer = o; });
        d.Frames(1);
        return answer;
    }

    testing_support::Driver d;
    IAP_Store* store = nullptr;
};

TEST_F(IAP_StoreTest, TheProductsAreTheDesignsProductIdsWithTheStoresPrices) {
    EXPECT_EQ(store->PriceText("gems_small"), "$4.99");
    EXPECT_DOUBLE_EQ(store->Price("gems_small"), 4.99);
    // An offer the store does not sell shows the plain buy word and costs nothing to show.
    EXPECT_EQ(store->PriceText("unknown"), IAP_Store::kBuyText);
    EXPECT_DOUBLE_EQ(store->Price(""), 0);
}

TEST_F(IAP_StoreTest, APurchaseIsAnsweredTheFrameAfterAsTheStoreEndedIt) {
    struct Case {
        std::optional<Outcome> scripted;
        Outcome expected;
    };
    const Case cases[] = {{std::nullopt, Outcome::Bought},
                          {Outcome::Bought, Outcome::Bought},
                          {Outcome::Cancelled, Outcome::Cancelled},
                          {Outcome::Failed, Outcome::Failed}};
    for (const Case& c : cases) {
        if (c.scripted) local().ScriptOutcome(*c.scripted);
        std::optional<Outcome> answer;
        store->Buy("gems_small", [&answer](Outcome o) { answer = o; });
        EXPECT_FALSE(answer) << "answered at once";
        EXPECT_TRUE(store->IsPurchasing());
        d.Frames(1);
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, c.expected) << eng::NameOf(c.expected);
        EXPECT_FALSE(store->IsPurchasing());
    }
}

TEST_F(IAP_StoreTest, WhatTheStoreCannotSellFailsAndNothingElseIsAnswered) {
    std::vector<std::pair<std::string, Outcome>> heard;
    IAP_Store::onPurchase.Add([&heard](const std::string& id, Outcome o) { heard.emplace_back(id, o); });
    EXPECT_EQ(BuyNow("not_sold_here"), Outcome::Failed);
    EXPECT_EQ(BuyNow(""), Outcome::Failed);  // an offer without a product id
    // A second purchase while one is under way fails at once; the first keeps its answer.
    std::optional<Outcome> first, second;
    store->Buy("gems_small", [&first](Outcome o) { first = o; });
    store->Buy("gems_small", [&second](Outcome o) { second = o; });
    EXPECT_EQ(second, Outcome::Failed);
    EXPECT_FALSE(first);
    d.Frames(2);
    EXPECT_EQ(first, Outcome::Bought);
    EXPECT_EQ(local().purchaseCount(), 2);  // the empty id and the refused second never reached it
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard.back(), std::make_pair(std::string("gems_small"), Outcome::Bought));
}

}  // namespace
