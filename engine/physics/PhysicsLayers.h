#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The names of the 32 object layers and which layers meet in trigger events (the collision matrix).
// Layer 0 is "Default"; every other layer is unnamed until named. Every pair of layers collides
// until told otherwise. Main thread.
class PhysicsLayers {
public:
    static constexpr int kCount = 32;
    static constexpr std::string_view kDefaultName = "Default";

    PhysicsLayers();

    // Names `layer` (0 to 31; ArgumentOutOfRangeException otherwise). An empty name unnames it. A
    // name must not be all digits nor be taken by another layer (ArgumentException).
    void SetName(int layer, std::string name);
    // The layer's name, empty when it has none (or is out of range).
    const std::string& Name(int layer) const;
    std::optional<int> Find(std::string_view name) const;
    // Throws ArgumentException naming `name` when no layer has it.
    int Layer(std::string_view name) const;

    // Whether colliders of the two layers meet (symmetric).
    bool Collide(int a, int b) const;
    void SetCollide(int a, int b, bool collide);
    // The layers that meet `layer`, one bit each.
    std::uint32_t CollisionMask(int layer) const;

private:
    static void CheckLayer(int layer);

    std::array<std::string, kCount> _names;
    std::array<std::uint32_t, kCount> _collide;
};

}  // namespace engine
