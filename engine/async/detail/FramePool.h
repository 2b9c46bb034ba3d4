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

}  // namespace engine::detail
