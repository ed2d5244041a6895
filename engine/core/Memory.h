// Process-wide memory settings.
#pragma once

namespace tv::Memory {

// Large blocks (textures, sound chunks, level data) get pages of their own that go back to
// the system when freed. By default glibc raises that threshold each time such a block is
// freed, after which big blocks come from the heap and a session of level switches leaves
// it ever more fragmented: the resident size creeps up though nothing leaks. Call first
// thing in main.
void KeepLargeBlocksReturnable();

}  // namespace tv::Memory
