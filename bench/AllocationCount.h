#pragma once
// Counts the heap allocations of the whole process, every thread and library (SDL's included):
// the C library's allocator is wrapped here, so that a benchmark can tell how many blocks a
// frame asks for. Include it in one source file of a benchmark binary only; glibc keeps its own
// allocator under the __libc_ names, and free needs no wrapping.
#include <atomic>
#include <cstddef>
#include <cstdlib>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace allocation_count {
inline std::atomic<long> g_blocks{0};
inline long blocks() { return g_blocks.load(std::memory_order_relaxed); }
inline void count() { g_blocks.fetch_add(1, std::memory_order_relaxed); }
}  // namespace allocation_count

extern "C" {
void* malloc(size_t size) noexcept {
  allocation_count::count();
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
  allocation_count::count();
  return __libc_calloc(count, size);
}
void* realloc(void* block, size_t size) noexcept {
  allocation_count::count();
  return __libc_realloc(block, size);
}
void* memalign(size_t alignment, size_t size) noexcept {
  allocation_count::count();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) noexcept {
  allocation_count::count();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** block, size_t alignment, size_t size) noexcept {
  allocation_count::count();
  *block = __libc_memalign(alignment, size);
  return *block ? 0 : 12;  // ENOMEM
}
}
