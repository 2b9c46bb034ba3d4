#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Visitor.h"

namespace engine {

// A set of object layers, bit n standing for layer n. Converts to and from the plain int masks that
// records store. The name lookups read the layer names of the current physics world
// (PhysicsWorld::Current()).
struct LayerMask {
    std::int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::int32_t bits) : value(bits) {}
    constexpr operator std::int32_t() const { return value; }

    static constexpr LayerMask Everything() { return LayerMask(-1); }
    static constexpr LayerMask Nothing() { return LayerMask(0); }
    // The mask of one layer (0 to 31; nothing for any other value).
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(std::int32_t(1u << layer)) : Nothing();
    }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((std::uint32_t(value) >> layer) & 1u) != 0;
    }
    constexpr LayerMask With(int layer) const { return LayerMask(value | Of(layer).value); }
    constexpr LayerMask Without(int layer) const { return LayerMask(value & ~Of(layer).value); }

    // The layer named `name`; throws ArgumentException naming it when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::optional<int> TryNameToLayer(std::string_view name);
    // The name of `layer`, empty when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; throws ArgumentException naming the first unknown one.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static LayerMask GetMask(std::span<const std::string> names);
};

// Stored as the list of its layers' names (a layer without a name by its number, "12"), so that
// content names layers rather than bits; reading an unknown name fails naming it.
template <>
struct SerializedAs<LayerMask> {
    using Form = std::vector<std::string>;
    static Form Save(LayerMask mask, const SerializationContext& context);
    static void Load(const Form& names, LayerMask& mask, const SerializationContext& context);
};

}  // namespace engine
