#pragma once

#include <cstddef>
#include <new>

namespace engine::detail {

// Where the frames of tasks come from: per-thread free lists by size, so that a task started again and
// again (a weapon's attack, a volley) takes the heap only the first time. A frame may be freed on
// another thread than the one that made it: it joins that thread's lists (or the heap, on a thread that
// never made one), so each list is only ever touched by its own thread. In sanitizer builds every frame goes
// to the heap, so that a use after free is still caught.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;
// False in sanitizer builds.
bool FramePoolEnabled() noexcept;

// An allocator over the same free lists, for other short-lived blocks made again and again (the shared
// state of tweens and of cancellation sources).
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

// A base for objects of many kinds made and destroyed again and again on one thread (the nodes of a
// unit's state machine, its booster effects): `new` takes their storage from the same free lists, so that
// each object is still constructed and destroyed as a new one, but a warm life takes nothing from the
// heap. Over-aligned kinds go to the heap.
class FramePooled {
public:
    static void* operator new(std::size_t size) { return AllocateFrame(size); }
    static void operator delete(void* block, std::size_t size) noexcept { FreeFrame(block, size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    // The unsized form: clang declares the global sized deallocations only with -fsized-deallocation.
    static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }
};

}  // namespace engine::detail
