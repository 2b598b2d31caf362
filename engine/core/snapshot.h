#pragma once
// A list of pointers copied before calls that may change the list it came from. A short one
// stays on the stack, so that the copy costs no allocation.
#include <array>
#include <cstddef>
#include <vector>

namespace eng {

template <class T>
class Snapshot {
public:
    static constexpr std::size_t kOnStack = 16;

    // Room for at most `most` pointers.
    explicit Snapshot(std::size_t most) {
        if (most > kOnStack) heap_.resize(most);
    }
    void Add(T* p) { data()[size_++] = p; }
    T* const* begin() const { return const_cast<Snapshot*>(this)->data(); }
    T* const* end() const { return begin() + size_; }
    std::size_t size() const { return size_; }

private:
    T** data() { return heap_.empty() ? stack_.data() : heap_.data(); }

    std::size_t size_ = 0;
    std::array<T*, kOnStack> stack_;
    std::vector<T*> heap_;
};

}  // namespace eng
