#include "engine/core/small_object_pool.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <new>

namespace eng {

// A block's head: which slots are free, then the slots. Its address is the block's, so a slot
// finds its block by rounding down.
struct SmallObjectPool::Block {
    static constexpr std::size_t kWords = kBlockBytes / kStep / 64;
    std::uint64_t free[kWords] = {};  // a set bit is a free slot
    std::uint32_t slotBytes = 0;
    std::uint32_t live = 0;
    std::uint32_t firstWord = 0;  // no word below it has a free slot
    std::uint32_t index = 0;      // its place in its class's list
    Block* nextSpare = nullptr;   // the next empty block kept in its class

    // The fields above, in whole cache lines.
    static constexpr std::size_t kHeadBytes =
        (sizeof(free) + 4 * sizeof(std::uint32_t) + sizeof(Block*) + 63) / 64 * 64;
    static Block* Of(void* p) {
        return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(p) &
                                        ~std::uintptr_t{kBlockBytes - 1});
    }
    std::byte* slots() {
        static_assert(sizeof(Block) <= kHeadBytes);
        return reinterpret_cast<std::byte*>(this) + kHeadBytes;
    }

    // After a block came or went at `from`.
    static void Renumber(std::vector<Block*>& blocks, std::vector<Block*>::iterator from) {
        for (auto it = from; it != blocks.end(); ++it)
            (*it)->index = static_cast<std::uint32_t>(it - blocks.begin());
    }
    void* Take() {
        for (; firstWord < kWords; ++firstWord)
            if (std::uint64_t& word = free[firstWord]) {
                const auto bit = static_cast<std::size_t>(std::countr_zero(word));
                word &= word - 1;
                ++live;
                return slots() + (firstWord * 64 + bit) * slotBytes;
            }
        return nullptr;
    }
    void Give(void* p) {
        const auto slot = static_cast<std::size_t>(static_cast<std::byte*>(p) - slots()) / slotBytes;
        free[slot / 64] |= std::uint64_t{1} << (slot % 64);
        firstWord = std::min(firstWord, static_cast<std::uint32_t>(slot / 64));
        --live;
    }
};

namespace {

// Empty blocks kept per class until ReturnSpareBlocks: a world that ends and the next one that
// starts make and free their frames by the thousand, and blocks mapped anew are paid again, page
// fault by page fault.
constexpr std::size_t kSpareBlocks = 64;

// Mapped twice as large, then trimmed to the aligned block inside.
void* MapAligned() {
    constexpr std::size_t size = SmallObjectPool::kBlockBytes;
    void* p = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const auto aligned = (start + size - 1) & ~std::uintptr_t{size - 1};
    if (aligned > start) munmap(p, aligned - start);
    if (const std::uintptr_t tail = start + 2 * size - (aligned + size))
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    return reinterpret_cast<void*>(aligned);
}

}  // namespace

SmallObjectPool::~SmallObjectPool() {
    ReturnSpareBlocks();
    for (SizeClass& c : classes_)
        for (Block* b : c.blocks) munmap(b, kBlockBytes);
}

void* SmallObjectPool::Allocate(std::size_t bytes) {
    if (bytes > kLargest) return ::operator new(bytes);
    SizeClass& c = classes_[ClassOf(bytes)];
    for (; c.lowest < c.blocks.size(); ++c.lowest)
        if (void* p = c.blocks[c.lowest]->Take()) return p;
    return AddBlock(c, (ClassOf(bytes) + 1) * kStep)->Take();
}

void SmallObjectPool::Free(void* p, std::size_t bytes) {
    if (!p) return;
    if (bytes > kLargest) {
        ::operator delete(p);
        return;
    }
    SizeClass& c = classes_[ClassOf(bytes)];
    Block* b = Block::Of(p);
    b->Give(p);
    if (b->live == 0)
        DropBlock(c, b);
    else
        c.lowest = std::min<std::size_t>(c.lowest, b->index);
}

SmallObjectPool::Block* SmallObjectPool::AddBlock(SizeClass& c, std::size_t slotBytes) {
    Block* b = c.spare ? c.spare : new (MapAligned()) Block;
    if (c.spare) c.spare = c.spare->nextSpare;
    b->slotBytes = static_cast<std::uint32_t>(slotBytes);
    const std::size_t slots = (kBlockBytes - Block::kHeadBytes) / slotBytes;
    for (std::size_t i = 0; i < slots; ++i) b->free[i / 64] |= std::uint64_t{1} << (i % 64);
    b->firstWord = 0;
    Block::Renumber(c.blocks,
                    c.blocks.insert(std::lower_bound(c.blocks.begin(), c.blocks.end(), b, std::less<>{}), b));
    c.lowest = b->index;  // every block was full
    return b;
}

void SmallObjectPool::DropBlock(SizeClass& c, Block* b) {
    Block::Renumber(c.blocks, c.blocks.erase(c.blocks.begin() + b->index));
    if (c.lowest > b->index) --c.lowest;
    std::size_t spares = 0;
    for (const Block* s = c.spare; s; s = s->nextSpare) ++spares;
    if (spares >= kSpareBlocks) {
        munmap(b, kBlockBytes);
        return;
    }
    b->nextSpare = c.spare;
    c.spare = b;
}

void SmallObjectPool::ReturnSpareBlocks() {
    for (SizeClass& c : classes_)
        while (Block* b = c.spare) {
            c.spare = b->nextSpare;
            munmap(b, kBlockBytes);
        }
}

std::size_t SmallObjectPool::mappedBlocks() const {
    std::size_t n = 0;
    for (const SizeClass& c : classes_) {
        n += c.blocks.size();
        for (const Block* b = c.spare; b; b = b->nextSpare) ++n;
    }
    return n;
}

SmallObjectPool& SmallObjectPool::Shared() {
    static SmallObjectPool* pool = new SmallObjectPool;
    return *pool;
}

}  // namespace eng
