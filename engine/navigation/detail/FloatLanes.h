#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

// Four floats worked on at once (the compiler's vector extension: SSE on x86-64, NEON on ARM64).
// Each lane does exactly the operations a float alone would, in the same order (no fused or
// reordered arithmetic), so a lane's result is the same to the bit as the one-at-a-time form.
namespace engine::detail {

inline constexpr std::size_t kLanes = 4;
using Lanes = float __attribute__((vector_size(sizeof(float) * kLanes)));
// A comparison of lanes: all bits set in the lanes where it holds.
using LaneMask = std::int32_t __attribute__((vector_size(sizeof(float) * kLanes)));

inline Lanes Splat(float value) {
    return Lanes{value, value, value, value};
}

inline Lanes Select(LaneMask where, const Lanes& yes, const Lanes& no) {
    return reinterpret_cast<Lanes>((where & reinterpret_cast<LaneMask>(yes)) |
                                   (~where & reinterpret_cast<LaneMask>(no)));
}

// Bit l set where lane l of `where` holds.
inline unsigned LaneBits(LaneMask where) {
#if defined(__SSE__)
    return static_cast<unsigned>(__builtin_ia32_movmskps(reinterpret_cast<Lanes>(where)));
#else
    unsigned bits = 0;
    for (std::size_t l = 0; l < kLanes; ++l) bits |= where[l] != 0 ? 1u << l : 0u;
    return bits;
#endif
}

inline bool Any(LaneMask where) {
    return LaneBits(where) != 0;
}

inline Lanes Sqrt(const Lanes& value) {
#if defined(__SSE__)
    return __builtin_ia32_sqrtps(value);
#else
    Lanes root;
    for (std::size_t l = 0; l < kLanes; ++l) root[l] = std::sqrt(value[l]);
    return root;
#endif
}

}  // namespace engine::detail
