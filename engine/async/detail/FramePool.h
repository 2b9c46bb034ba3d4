#pragma once

#include <cstddef>

namespace engine::detail {

// Where the frames of tasks come from: per-thread free lists by size, so that a task started again and
// again (a weapon's attack, a volley) takes the heap only the first time. A frame may be freed on
// another thread than the one that made it. In sanitizer builds every frame goes to the heap, so that
// a use after free is still caught.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;
// False in sanitizer builds.
bool FramePoolEnabled() noexcept;

// An allocator over the same free lists, for other short-lived blocks made again and again on one
// thread (the shared state of tweens).
template <class T>
struct FramePoolAllocator {
    using value_type = T;
    FramePoolAllocator() = default;
    template <class U>
    FramePoolAllocator(const FramePoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateFrame(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { FreeFrame(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const FramePoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::detail
