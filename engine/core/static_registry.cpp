#include "engine/core/static_registry.h"

#include <vector>

namespace eng {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void StaticRegistry::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticRegistry::ResetAll() {
    // By index and on a copy: a reset may make a lazy static register itself, growing the list.
    for (std::size_t i = 0; i < Resets().size(); ++i) {
        std::function<void()> reset = Resets()[i];
        reset();
    }
}

}  // namespace eng
