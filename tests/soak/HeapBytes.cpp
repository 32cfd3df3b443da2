#include "tests/soak/HeapBytes.h"

#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' allocator's count (its header, sanitizer/allocator_interface.h, comes with
// clang's runtime but not with GCC's; the function is in both).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

std::size_t HeapBytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // small blocks from the arenas and large ones mapped of their own
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> value) return value;
        status.ignore(1 << 16, '\n');
    }
    return -1;
}
