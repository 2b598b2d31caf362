#pragma once
// Centres of groups and placement around a centre. Missing (destroyed) entries add nothing to a
// sum but count in the divisor; a null collection gives the zero vector, and so does an empty one
// (there is nothing to average, and a division by zero would spread NaN into positions).
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace game {

struct Center_Point_Group {
    static eng::Vec3 GetCenterPoint(const std::vector<eng::Vec3>* positions) {
        if (!positions || positions->empty()) return {};
        eng::Vec3 sum;
        for (const eng::Vec3& p : *positions) sum += p;
        return sum / static_cast<float>(positions->size());
    }
    // Entities, nodes and workers alike: anything reached through a Ref with a transform.
    template <class T>
    static eng::Vec3 GetCenterPoint(const std::vector<eng::Ref<T>>* items) {
        if (!items || items->empty()) return {};
        eng::Vec3 sum;
        for (const eng::Ref<T>& item : *items)
            if (T* t = item.get()) sum += t->transform().position();
        return sum / static_cast<float>(items->size());
    }
};

struct Set_Point_Around_Center_Point {
    // Entry i of n goes to centre + (cos a, 0, sin a) x radius with a = 2 pi / n x i, at height
    // yPosition; missing entries keep their slot on the circle empty.
    template <class T>
    static void SetPoint(eng::Vec3 centre, const std::vector<eng::Ref<T>>& items, float radius, float yPosition) {
        const std::size_t n = items.size();
        for (std::size_t i = 0; i < n; ++i) {
            T* t = items[i].get();
            if (!t) continue;
            const float a = 2.0f * std::numbers::pi_v<float> / static_cast<float>(n) * static_cast<float>(i);
            eng::Vec3 p = centre + eng::Vec3{std::cos(a), 0, std::sin(a)} * radius;
            p.y = yPosition;
            t->transform().SetPosition(p);
        }
    }
};

}  // namespace game
