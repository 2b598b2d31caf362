#include "engine/platform/free_heap.h"

// Any C library header names the library; without one __GLIBC__ is not yet defined here.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/small_object_pool.h"

namespace eng {

void ReturnFreeHeap() {
    SmallObjectPool::Shared().ReturnSpareBlocks();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace eng
