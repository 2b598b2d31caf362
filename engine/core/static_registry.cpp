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
    for (auto& reset : Resets()) reset();
}

}  // namespace eng
