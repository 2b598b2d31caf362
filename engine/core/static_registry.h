#pragma once
// Game statics (static events, singleton handles, cached lookups) register a reset here so that
// tests and scene reloads can start from a clean slate.
#include <functional>

namespace eng {

class StaticRegistry {
public:
    // Registers a reset; statics live for the program, so there is no unregister.
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

// A static value that goes back to its initial value on ResetAll().
template <class T>
class Static {
public:
    explicit Static(T initial = T{}) : initial_(initial), value_(initial) {
        StaticRegistry::Register([this] { value_ = initial_; });
    }
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;
    Static& operator=(const T& v) { value_ = v; return *this; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }
    T* operator->() { return &value_; }

private:
    T initial_;
    T value_;
};

}  // namespace eng
