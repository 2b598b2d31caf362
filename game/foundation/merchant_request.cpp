/*
 * Answers lookups in the design list by linear scans. The two list functions return copies, empty
 * when nothing matches, while GemPriceOf hands out a pointer into datas that lasts only until that
 * vector changes.
 */
#include "game/foundation/merchant_request.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace game {

bool Merchant_Request::EqualsNoCase(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has. The
    // unsigned cast is needed because tolower is undefined for most negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool Merchant_Request::Data::IsVideoOffer() const { return EqualsNoCase(costType, "ad") || EqualsNoCase(costType, "ads"); }
bool Merchant_Request::Data::IsGemPriced() const { return EqualsNoCase(costType, "gem"); }

std::vector<Merchant_Request::Data> Merchant_Request::GetGemDatabase(const std::string& workerType) const {
    std::vector<Data> rows;
    for (const Data& d : datas)
        if (d.IsGemPriced() && EqualsNoCase(d.workerType, workerType)) rows.push_back(d);
    eng::Log::Info("datas.Count: " + std::to_string(rows.size()));
    return rows;
}

std::vector<Merchant_Request::Data> Merchant_Request::GetDatabase(const std::string& workerType) const {
    std::vector<Data> rows;
    // Video rows can qualify here, and "miner" does not match "Miner".
    for (const Data& d : datas)
        if (!d.IsGemPriced() && d.workerType == workerType) rows.push_back(d);
    eng::Log::Info("datas.Count: " + std::to_string(rows.size()));
    return rows;
}

const Merchant_Request::Data* Merchant_Request::GemPriceOf(const std::string& workerType) const {
    for (const Data& d : datas)
        if (d.IsGemPriced() && EqualsNoCase(d.workerType, workerType)) return &d;
    return nullptr;
}

}  // namespace game
