#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tv::Memory {

void KeepLargeBlocksReturnable() {
#if defined(__GLIBC__)
  // A fixed threshold (setting it turns the raising off); 64 KB takes the sprite textures.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

}  // namespace tv::Memory
