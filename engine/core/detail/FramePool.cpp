#include "engine/core/detail/FramePool.h"

#include <array>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_FRAME_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_FRAME_POOL 0
#endif
#endif
#ifndef ENGINE_FRAME_POOL
#define ENGINE_FRAME_POOL 1
#endif

namespace engine::detail {

namespace {

constexpr std::size_t kGranule = 64;
// Frames up to 4 KiB are kept; larger ones are rare and go to the heap.
constexpr std::size_t kClasses = 64;
// What one thread keeps per size: enough for the tasks a busy battle has in flight at once.
constexpr std::uint32_t kMaxKept = 1024;

struct FreeNode {
    FreeNode* next;
};

// Keeps the frame after it at the default new alignment.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) FrameHeader {
    std::size_t sizeClass;
};
constexpr std::size_t kUnpooled = ~std::size_t{0};

// Trivial, so that it is usable until the thread's very end (a frame may go after the closer below).
struct FrameLists {
    std::array<FreeNode*, kClasses> heads;
    std::array<std::uint32_t, kClasses> counts;
};

thread_local FrameLists t_lists{};
thread_local bool t_open = false;
thread_local bool t_closed = false;

// Gives the kept frames back when the thread ends; frames freed later go straight to the heap.
struct FrameListsCloser {
    bool registered = false;
    ~FrameListsCloser() {
        t_closed = true;
        for (std::size_t c = 0; c < kClasses; ++c) {
            for (FreeNode* node = t_lists.heads[c]; node;) {
                FreeNode* next = node->next;
                ::operator delete(node);
                node = next;
            }
            t_lists.heads[c] = nullptr;
            t_lists.counts[c] = 0;
        }
    }
};
thread_local FrameListsCloser t_closer;

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGranule;
}

}  // namespace

bool FramePoolEnabled() noexcept {
    return ENGINE_FRAME_POOL != 0;
}

void* AllocateFrame(std::size_t size) {
    if (!ENGINE_FRAME_POOL) return ::operator new(size);
    // The size class goes in a header before the frame: the size a frame is freed with is not trusted
    // to be the one it was made with.
    const std::size_t c = ClassOf(size);
    FrameHeader* header = nullptr;
    if (c >= kClasses || t_closed) {
        header = static_cast<FrameHeader*>(::operator new(sizeof(FrameHeader) + size));
        header->sizeClass = kUnpooled;
        return header + 1;
    }
    if (!t_open) {
        // The closer is constructed on first use; touching it registers its destructor.
        t_closer.registered = true;
        t_open = true;
    }
    if (FreeNode* node = t_lists.heads[c]) {
        t_lists.heads[c] = node->next;
        --t_lists.counts[c];
        header = reinterpret_cast<FrameHeader*>(node);
    } else {
        header = static_cast<FrameHeader*>(::operator new(sizeof(FrameHeader) + (c + 1) * kGranule));
    }
    header->sizeClass = c;
    return header + 1;
}

void FreeFrame(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    static_cast<void>(size);
    if (!ENGINE_FRAME_POOL) {
        ::operator delete(frame);
        return;
    }
    FrameHeader* header = static_cast<FrameHeader*>(frame) - 1;
    const std::size_t c = header->sizeClass;
    // Unpooled, or a thread that never made a frame or is ending, or one that keeps enough: the heap.
    if (c == kUnpooled || !t_open || t_closed || t_lists.counts[c] >= kMaxKept) {
        ::operator delete(header);
        return;
    }
    auto* node = reinterpret_cast<FreeNode*>(header);
    node->next = t_lists.heads[c];
    t_lists.heads[c] = node;
    ++t_lists.counts[c];
}

}  // namespace engine::detail
