/*
 * Tunes glibc's allocator through two independent calls, which compile to empty functions
 * elsewhere.
 */
#include "engine/platform/MallocArenas.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void shareMallocArenas() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

void returnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace eng
