#pragma once

#include <cstddef>

// What the process holds: the bytes of the heap in use (from the allocator of the build,
// the sanitizers' one too) and the resident memory in kB.
std::size_t HeapBytesInUse();
long ResidentKilobytes();
