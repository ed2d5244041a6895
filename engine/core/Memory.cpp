#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tv::Memory {

void KeepLargeBlocksReturnable() {
#if defined(__GLIBC__)
  // A fixed threshold (setting it turns the raising off).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace tv::Memory
