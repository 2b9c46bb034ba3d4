/*
 * Holds a table of layer names and a collision matrix with one 32-bit row per layer. Setters throw
 * on a layer outside the range, while the getters answer with an empty name, false or no bits.
 */
#include "engine/physics/PhysicsLayers.h"

#include <algorithm>

#include "engine/core/Exceptions.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
    _names[0] = std::string(kDefaultName);
    _collide.fill(0xFFFFFFFFu);
}

void PhysicsLayers::CheckLayer(int layer) {
    if (layer < 0 || layer >= kCount) {
        throw ArgumentOutOfRangeException("Layer " + std::to_string(layer) + " is outside 0 to 31");
    }
}

void PhysicsLayers::SetName(int layer, std::string name) {
    CheckLayer(layer);
    // An empty name skips the checks, so several layers can be unnamed at once.
    if (!name.empty()) {
        // Digits are kept for LayerMask's stored form, where they stand for an unnamed layer's
        // number.
        if (std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            throw ArgumentException("The layer name \"" + name + "\" is a number");
        }
        const std::optional<int> taken = Find(name);
        // Giving a layer the name it already has is allowed.
        if (taken && *taken != layer) {
            throw ArgumentException("The layer name \"" + name + "\" is already given to layer " +
                                    std::to_string(*taken));
        }
    }
    _names[std::size_t(layer)] = std::move(name);
}

const std::string& PhysicsLayers::Name(int layer) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return layer >= 0 && layer < kCount ? _names[std::size_t(layer)] : none;
}

std::optional<int> PhysicsLayers::Find(std::string_view name) const {
    // Unnamed layers hold an empty string, so without this an empty name would match the first of
    // them.
    if (name.empty()) return std::nullopt;
    for (int i = 0; i < kCount; ++i) {
        if (_names[std::size_t(i)] == name) return i;
    }
    return std::nullopt;
}

int PhysicsLayers::Layer(std::string_view name) const {
    if (const std::optional<int> layer = Find(name)) return *layer;
    throw ArgumentException("Unknown physics layer \"" + std::string(name) + "\"");
}

bool PhysicsLayers::Collide(int a, int b) const {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return false;
    return (_collide[std::size_t(a)] >> b) & 1u;
}

void PhysicsLayers::SetCollide(int a, int b, bool collide) {
    CheckLayer(a);
    CheckLayer(b);
    if (collide) {
        // Both rows change to keep the matrix symmetric: for layers 8 and 9, bit 9 of row 8 and
        // bit 8 of row 9.
        _collide[std::size_t(a)] |= 1u << b;
        _collide[std::size_t(b)] |= 1u << a;
    } else {
        _collide[std::size_t(a)] &= ~(1u << b);
        _collide[std::size_t(b)] &= ~(1u << a);
    }
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) const {
    return layer >= 0 && layer < kCount ? _collide[std::size_t(layer)] : 0u;
}

}  // namespace engine
