#include "engine/BlockPool.h"

#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VORREL_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define VORREL_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define VORREL_POISON(block, size) ((void)(block), (void)(size))
#define VORREL_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine {
namespace {

constexpr std::size_t SIZES = BlockPool::MAX_BLOCK / BlockPool::GRANULE;

// A kept block starts with the link to the next kept block of its size. Only the rest is poisoned: the leak
// checker does not look into poisoned memory and would take the blocks behind the link for leaks.
struct KeptBlock {
    KeptBlock* next;
};
static_assert(sizeof(KeptBlock) % 8 == 0, "poisoning works in steps of 8 bytes");

void Poison(KeptBlock* block, std::size_t bytes) {
    VORREL_POISON(reinterpret_cast<unsigned char*>(block) + sizeof(KeptBlock), bytes - sizeof(KeptBlock));
}

void Unpoison(KeptBlock* block, std::size_t bytes) {
    VORREL_UNPOISON(reinterpret_cast<unsigned char*>(block) + sizeof(KeptBlock), bytes - sizeof(KeptBlock));
}

struct Kept {
    std::mutex lock;
    KeptBlock* first[SIZES] = {};
    std::size_t count[SIZES] = {};
};

// Never destroyed: blocks freed while the process ends still have somewhere to go.
Kept& Shared() {
    static Kept* kept = new Kept;
    return *kept;
}

// The index of the size class of a block of `size` bytes (1 .. MAX_BLOCK).
std::size_t SizeClass(std::size_t size) { return (size - 1) / BlockPool::GRANULE; }

std::size_t ClassBytes(std::size_t index) { return (index + 1) * BlockPool::GRANULE; }

} // namespace

void* BlockPool::Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > MAX_BLOCK) return ::operator new(size);
    const std::size_t index = SizeClass(size);
    auto& kept = Shared();
    {
        std::lock_guard guard(kept.lock);
        if (KeptBlock* block = kept.first[index]) {
            Unpoison(block, ClassBytes(index));
            kept.first[index] = block->next;
            --kept.count[index];
            return block;
        }
    }
    return ::operator new(ClassBytes(index));
}

void BlockPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (size > MAX_BLOCK) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = SizeClass(size);
    auto& kept = Shared();
    {
        std::lock_guard guard(kept.lock);
        if (kept.count[index] < KEPT_PER_SIZE) {
            auto* entry = static_cast<KeptBlock*>(block);
            entry->next = kept.first[index];
            kept.first[index] = entry;
            ++kept.count[index];
            Poison(entry, ClassBytes(index));
            return;
        }
    }
    ::operator delete(block);
}

} // namespace engine
