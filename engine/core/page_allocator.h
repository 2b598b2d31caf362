#pragma once
// An allocator for a large array that grows in small steps: each block is pages of its own, mapped
// outside the heap and handed back whole when the array moves on. Grown through the heap, the
// blocks it left behind stayed resident under the small allocations that came to fill them.
// Blocks are page aligned, so any alignment a type asks for up to a page holds.
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <new>

namespace eng {

template <class T>
struct PageAllocator {
    using value_type = T;
    static_assert(alignof(T) <= 4096);

    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>&) {}

    T* allocate(std::size_t n) {
        void* p = mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) { munmap(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PageAllocator<U>&) const {
        return true;
    }
};

// Maps in the pages of [from, from + bytes) with one call rather than a fault a page at first
// touch. A hint: a kernel without it leaves the pages to their faults.
inline void PrefaultPages(void* from, std::size_t bytes) {
    const auto page = reinterpret_cast<std::uintptr_t>(from) & ~std::uintptr_t{4095};
    madvise(reinterpret_cast<void*>(page), reinterpret_cast<std::uintptr_t>(from) + bytes - page, MADV_POPULATE_WRITE);
}

}  // namespace eng
