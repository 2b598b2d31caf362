#pragma once
// Memory for small objects that a world makes and ends all the time (routine frames): objects of
// one size class share blocks of their own, so the live ones of many units lie side by side
// instead of among the heap's other allocations and in the holes a world's load left. A freed
// slot is reused lowest address first, the lowest block first; a block is mapped outside the heap
// and handed back to the system once it is empty, past a few dozen empty ones kept per class for
// reuse (those go back on ReturnSpareBlocks, at the save points). Sizes past kLargest go to the
// heap. Not thread safe: the objects it serves live on the main thread (the navigation's helper
// threads make none).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class SmallObjectPool {
  public:
    static constexpr std::size_t kBlockBytes = 32 * 1024;  // mapped and aligned to its size
    static constexpr std::size_t kStep = 16;               // size classes are its multiples
    static constexpr std::size_t kLargest = 1024;

    SmallObjectPool() = default;
    SmallObjectPool(const SmallObjectPool&) = delete;
    SmallObjectPool& operator=(const SmallObjectPool&) = delete;
    ~SmallObjectPool();  // hands back every block: no object may outlive its pool

    // Aligned to kStep (and to what the heap gives, past kLargest). Free takes the size asked.
    void* Allocate(std::size_t bytes);
    void Free(void* p, std::size_t bytes);
    // Hands back the empty blocks kept for reuse.
    void ReturnSpareBlocks();
    std::size_t mappedBlocks() const;  // spares included

    // The pool routine frames come from; never destroyed, as objects of statics may end after it
    // would have.
    static SmallObjectPool& Shared();

  private:
    struct Block;
    struct SizeClass {
        std::vector<Block*> blocks;  // by address, the empty spares not among them
        std::size_t lowest = 0;      // no block below it has a free slot
        Block* spare = nullptr;      // the first of the empty blocks kept
    };
    static std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kStep; }
    Block* AddBlock(SizeClass& c, std::size_t slotBytes);
    void DropBlock(SizeClass& c, Block* b);

    std::array<SizeClass, kLargest / kStep> classes_;
};

}  // namespace eng
