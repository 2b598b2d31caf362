#pragma once
// A mutator of JSON structure for libFuzzer (LLVMFuzzerCustomMutator): the input is one JSON text
// or two joined by a NUL (a save and its backup), and a mutation changes values, keys and arrays
// (a count set to its limits, a record list emptied or cut, a key dropped or renamed, a value of
// the wrong kind) so most mutants are still JSON objects the loaders read far into. For a pair,
// it also copies a top-level value from one text to the other, nudged, so the two stay as close
// as a real save and backup. Inputs that are not JSON, and one mutation in eight, get libFuzzer's
// byte mutations.
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

namespace fuzz {

class Json_Mutator {
public:
    using Json = nlohmann::ordered_json;

    explicit Json_Mutator(unsigned seed) : rng_(seed) {}

    size_t Mutate(std::uint8_t* data, size_t size, size_t maxSize) {
        if (Pick(8) == 0) return LLVMFuzzerMutate(data, size, maxSize);
        const std::string_view input(reinterpret_cast<const char*>(data), size);
        const size_t nul = input.find('\0');
        std::vector<Json> docs;
        for (std::string_view part : {input.substr(0, nul), nul == input.npos ? std::string_view() : input.substr(nul + 1)}) {
            if (part.empty() && !docs.empty()) break;
            Json j = Json::parse(part, nullptr, false);
            if (j.is_discarded()) return LLVMFuzzerMutate(data, size, maxSize);
            docs.push_back(std::move(j));
        }
        if (docs.size() == 2 && Pick(4) == 0) CopyAcross(docs[Pick(2)], docs[Pick(2)]);
        else if (docs.size() == 2 && Pick(16) == 0) docs[1] = docs[0];  // then the next mutation parts them
        else if (docs.size() == 1 && Pick(8) == 0) docs.push_back(docs[0]);
        else MutateOne(docs[Pick(docs.size())]);
        std::string out = docs[0].dump();
        if (docs.size() == 2) out += '\0' + docs[1].dump();
        if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
        std::memcpy(data, out.data(), out.size());
        return out.size();
    }

private:
    size_t Pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    // Every value of the tree, the root first (a few thousand at most in a save).
    static void Collect(Json& j, std::vector<Json*>& out) {
        out.push_back(&j);
        if (j.is_object())
            for (auto& [k, v] : j.items()) Collect(v, out);
        else if (j.is_array())
            for (Json& v : j) Collect(v, out);
    }

    void MutateOne(Json& root) {
        std::vector<Json*> all;
        Collect(root, all);
        Json& v = *all[Pick(all.size())];
        if (Pick(10) == 0) return Replace(v);
        if (v.is_number()) return Number(v);
        if (v.is_boolean()) return void(v = !v.get<bool>());
        if (v.is_string()) return Text(v);
        if (v.is_array()) return List(v);
        if (v.is_object()) return Record(v);
        Replace(v);
    }

    void Number(Json& v) {
        const double d = v.get<double>();
        const std::int64_t i = v.is_number_integer() ? v.get<std::int64_t>() : static_cast<std::int64_t>(0);
        switch (Pick(12)) {
            case 0: v = 0; break;
            case 1: v = -1; break;
            case 2: v = std::numeric_limits<int>::max(); break;
            case 3: v = std::numeric_limits<int>::min(); break;
            case 4: v = std::numeric_limits<std::int64_t>::max(); break;
            case 5: v = std::numeric_limits<std::int64_t>::min(); break;
            case 6: v = std::numeric_limits<std::uint64_t>::max(); break;
            case 7: v = i == std::numeric_limits<std::int64_t>::max() ? i : i + 1; break;
            case 8: v = i == std::numeric_limits<std::int64_t>::min() ? i : i - 1; break;
            case 9: v = d * 1e9; break;
            case 10: v = static_cast<std::int64_t>(Pick(8)); break;
            default: v = d + 0.5; break;
        }
    }

    void Text(Json& v) {
        static const char* const kTexts[] = {"", "12/31/2099 23:59:59", "01/01/1900 00:00:00", "01/01/2026 00:00:00",
                                              "02/30/2026 25:61:61", "x", "Slot 1"};
        std::string s = v.get<std::string>();
        switch (Pick(3)) {
            case 0: v = kTexts[Pick(std::size(kTexts))]; break;
            case 1: v = s.substr(0, Pick(s.size() + 1)); break;
            default: v = s + s; break;
        }
    }

    void List(Json& v) {
        if (v.empty() || Pick(6) == 0) return void(v = Json::array());
        const size_t at = Pick(v.size());
        switch (Pick(4)) {
            case 0: v.erase(at); break;
            case 1: v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), v[at]); break;
            case 2: while (v.size() > at) v.erase(v.size() - 1); break;
            default: std::swap(v[at], v[Pick(v.size())]); break;
        }
    }

    void Record(Json& v) {
        if (v.empty()) return Replace(v);
        auto it = v.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(Pick(v.size())));
        const std::string key = it.key();
        switch (Pick(3)) {
            case 0: v.erase(key); break;
            case 1: {  // renamed: the reader no longer knows it, or takes it for another
                Json moved = std::move(*it);
                v.erase(key);
                v[key + "_"] = std::move(moved);
                break;
            }
            default: MutateOne(*it); break;
        }
    }

    void Replace(Json& v) {
        switch (Pick(5)) {
            case 0: v = nullptr; break;
            case 1: v = Json::object(); break;
            case 2: v = Json::array(); break;
            case 3: v = ""; break;
            default: v = 0; break;
        }
    }

    // One text takes a top-level value of the other, sometimes nudged: counts one apart, the same
    // stamps, a world list of the other's.
    void CopyAcross(const Json& from, Json& to) {
        if (!from.is_object() || !to.is_object() || from.empty()) return;
        auto it = from.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(Pick(from.size())));
        Json value = it.value();
        if (value.is_number_integer() && Pick(2) == 0) {
            const std::int64_t n = value.get<std::int64_t>();
            value = Pick(2) == 0 && n < std::numeric_limits<std::int64_t>::max() ? n + 1
                    : n > std::numeric_limits<std::int64_t>::min()               ? n - 1
                                                                                 : n;
        }
        to[it.key()] = std::move(value);
    }

    std::minstd_rand rng_;
};

}  // namespace fuzz

// Defined by a target that includes this header with FUZZ_JSON_STRUCTURE set (one per target).
#ifdef FUZZ_JSON_STRUCTURE
extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    return fuzz::Json_Mutator(seed).Mutate(data, size, maxSize);
}
#endif
