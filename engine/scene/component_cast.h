#pragma once
// A component cast to a type it may be, at the cost of a table read once each pair of its class
// and the type asked for has been seen: a lookup of a part an entity lacks tries every component
// it has, and a dynamic_cast that fails walks the whole class tree, names compared as strings.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"

namespace eng {

namespace detail {

// Numbers from 1; 0 is a component whose class was never told (it is cast the slow way).
inline std::uint16_t NextComponentClass() {
    static std::uint16_t last = 0;
    return ++last;
}
template <class T>
std::uint16_t ComponentClassOf() {
    static const std::uint16_t number = NextComponentClass();
    return number;
}

// Per class number: where the T part of such a component lies from its Component part, or that
// it has none. A class fixes its layout, so one cast tells it for every object of that class.
// Made on first use and never freed, so worlds torn down at exit still read it.
inline constexpr std::int32_t kNotAsked = INT32_MIN;
inline constexpr std::int32_t kNoPart = INT32_MAX;
template <class T>
inline std::vector<std::int32_t>* castAnswers = nullptr;

template <class T>
[[gnu::noinline]] T* FirstCastOf(Component* c, std::uint16_t cls) {
    auto*& answers = castAnswers<T>;
    if (!answers) answers = new std::vector<std::int32_t>();
    if (cls >= answers->size()) answers->resize(cls + 1u, kNotAsked);
    T* t = dynamic_cast<T*>(c);
    (*answers)[cls] = t ? static_cast<std::int32_t>(reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c)) : kNoPart;
    return t;
}

}  // namespace detail

// dynamic_cast<T*>(c), for a non-null c, remembered per class.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        const std::uint16_t cls = c->class_;
        if (cls == 0) return dynamic_cast<T*>(c);
        const std::vector<std::int32_t>* answers = detail::castAnswers<T>;
        if (!answers || cls >= answers->size() || (*answers)[cls] == detail::kNotAsked)
            return detail::FirstCastOf<T>(c, cls);
        const std::int32_t offset = (*answers)[cls];
        if (offset == detail::kNoPart) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

}  // namespace eng
