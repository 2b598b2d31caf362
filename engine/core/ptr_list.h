#pragma once
// An ordered list of pointers in 16 bytes that holds one of them without the heap. Most
// transforms have no children and one listener or none; a std::vector costs 24 bytes and a heap
// block even for one, over every entity of a grown village.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace eng {

template <class T>
class PtrList {
public:
    PtrList() = default;
    PtrList(const PtrList&) = delete;
    PtrList& operator=(const PtrList&) = delete;
    ~PtrList() {
        if (OnHeap()) delete[] many_;
    }

    T* const* begin() const { return OnHeap() ? many_ : &one_; }
    T* const* end() const { return begin() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* operator[](std::size_t i) const { return begin()[i]; }
    std::span<T* const> span() const { return {begin(), size_}; }

    void Insert(std::size_t at, T* p) {
        if (size_ == capacity_) Grow();
        T** d = data();
        std::copy_backward(d + at, d + size_, d + size_ + 1);
        d[at] = p;
        ++size_;
    }
    void PushBack(T* p) { Insert(size_, p); }
    // The first p only (a list that holds each once stops there).
    void EraseFirst(T* p) {
        T** d = data();
        T** at = std::find(d, d + size_, p);
        if (at == d + size_) return;
        std::copy(at + 1, d + size_, at);
        --size_;
    }
    void EraseAll(T* p) { size_ = static_cast<std::uint32_t>(std::remove(data(), data() + size_, p) - data()); }

private:
    bool OnHeap() const { return capacity_ > 1; }
    T** data() { return OnHeap() ? many_ : &one_; }
    void Grow() {
        const std::uint32_t capacity = capacity_ * 2;
        T** grown = new T*[capacity];
        std::copy(data(), data() + size_, grown);
        if (OnHeap()) delete[] many_;
        many_ = grown;
        capacity_ = capacity;
    }

    union {
        T* one_ = nullptr;  // while the capacity is 1
        T** many_;
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 1;
};

}  // namespace eng
