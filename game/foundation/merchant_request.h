#pragma once
// The merchant's design list: one row per offer kind, a worker class sold for gems or the free
// gems for a video.
#include <string>
#include <vector>

namespace game {

struct Merchant_Request {
    struct Data {
        int id = 0;
        std::string workerType;
        std::string costType;  // "gem", or "ad"/"ads" for the video offer
        float initialCost = 0;
        template <class V> void visit(V& v) {
            v("id", id);
            v("workerType", workerType);
            v("costType", costType);
            v("initialCost", initialCost);
        }
        bool IsVideoOffer() const;
        bool IsGemPriced() const;
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // The gem-priced rows of a class, in list order (both compared case-insensitively).
    std::vector<Data> GetGemDatabase(const std::string& workerType) const;
    // The rows not priced in gems whose class is written exactly so.
    std::vector<Data> GetDatabase(const std::string& workerType) const;
    // The price of a class: the first gem row of it, or null when it has none.
    const Data* GemPriceOf(const std::string& workerType) const;

    static bool EqualsNoCase(const std::string& a, const std::string& b);
};

}  // namespace game
