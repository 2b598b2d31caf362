#include "engine/platform/free_heap.h"

// Any C library header names the library; without one __GLIBC__ is not yet defined here.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void ReturnFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace eng
