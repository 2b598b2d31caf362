#include "engine/platform/free_heap.h"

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
