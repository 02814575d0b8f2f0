#pragma once
#include <cstddef>
#include <new>

namespace engine {

// Recycles small blocks of memory. The engine's short-lived objects of a few fixed sizes (a routine's
// coroutine frame, its run record) come and go every time a routine starts; they take their blocks from here
// rather than from the heap, so that a game that starts the same routines again and again allocates nothing
// once it has run them. Blocks are kept by size, rounded up to GRANULE bytes: blocks above MAX_BLOCK bytes,
// and those beyond KEPT_PER_SIZE freed blocks of one size, go back to the heap. Safe from any thread; the
// blocks kept are never handed back to the heap. Under AddressSanitizer a kept block (but for its first 8
// bytes, which link it to the next) is poisoned until it is handed out again, so a use after its free is
// still reported.
class BlockPool {
public:
    static constexpr std::size_t GRANULE = 64;
    static constexpr std::size_t MAX_BLOCK = 4096;
    static constexpr std::size_t KEPT_PER_SIZE = 256;

    // At least `size` bytes, aligned as operator new aligns; std::bad_alloc when the heap has none.
    static void* Allocate(std::size_t size);
    // Takes back a block from Allocate, given the same size; null does nothing.
    static void Free(void* block, std::size_t size) noexcept;
};

// An allocator over the BlockPool, for std::allocate_shared (the block is taken back when the last shared
// and weak pointer are gone).
template <class T>
struct BlockPoolAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "BlockPool blocks have the default alignment");
    using value_type = T;

    BlockPoolAllocator() = default;
    template <class U>
    BlockPoolAllocator(const BlockPoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const BlockPoolAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace engine
