// The counting allocation functions: glibc's own allocator does the work, a relaxed atomic counts.
#include "allocation_counter.h"

#include <atomic>
#include <cstddef>

extern "C" {
// glibc's own allocator entry points, declared so the replacements below can forward to the real
// allocator instead of calling themselves.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {
// Off until startCountingAllocations, so allocations made during static set-up and test
// preparation are never counted.
std::atomic<bool> counting{false};
std::atomic<std::uint64_t> allocations{0};

// Relaxed ordering is enough: the count needs no ordering with other memory, only atomic
// increments, so no thread's allocation is lost.
void count() {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

extern "C" {
// Each replaced entry counts one allocation before forwarding, so a realloc counts once whether it
// grows, shrinks or moves the block.
void* malloc(std::size_t size) {
    count();
    return __libc_malloc(size);
}
void* calloc(std::size_t number, std::size_t size) {
    count();
    return __libc_calloc(number, size);
}
void* realloc(void* pointer, std::size_t size) {
    count();
    return __libc_realloc(pointer, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    count();
    return __libc_memalign(alignment, size);
}
// aligned_alloc forwards to the same memalign entry as memalign itself.
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** pointer, std::size_t alignment, std::size_t size) {
    count();
    *pointer = __libc_memalign(alignment, size);
    return *pointer ? 0 : 12; // ENOMEM
}
}

namespace sylvane::testing {

// The reset comes before enabling, so no count left over from an earlier run survives into this
// one.
void startCountingAllocations() {
    allocations.store(0);
    counting.store(true);
}

// Counting is switched off before the read.
std::uint64_t stopCountingAllocations() {
    counting.store(false);
    return allocations.load();
}

} // namespace sylvane::testing
