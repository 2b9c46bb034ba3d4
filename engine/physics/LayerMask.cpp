/*
 * Translates between layer names and mask bits through the layer table of the current physics
 * world. The lookups throw when no world exists, while saving does without one by writing numbers.
 */
#include "engine/physics/LayerMask.h"

#include <charconv>

#include "engine/core/Exceptions.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

const PhysicsLayers& CurrentLayers() {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    if (!world) throw InvalidOperationException("Layer names need a physics world, and none exists");
    return world->Layers();
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    return CurrentLayers().Layer(name);
}

std::optional<int> LayerMask::TryNameToLayer(std::string_view name) {
    return CurrentLayers().Find(name);
}

std::string LayerMask::LayerToName(int layer) {
    return CurrentLayers().Name(layer);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    const PhysicsLayers& layers = CurrentLayers();
    LayerMask mask;
    // An unknown name throws from Layer; a repeated name sets the same bit again and changes
    // nothing.
    for (std::string_view name : names) mask = mask.With(layers.Layer(name));
    return mask;
}

LayerMask LayerMask::GetMask(std::span<const std::string> names) {
    const PhysicsLayers& layers = CurrentLayers();
    LayerMask mask;
    for (const std::string& name : names) mask = mask.With(layers.Layer(name));
    return mask;
}

SerializedAs<LayerMask>::Form SerializedAs<LayerMask>::Save(LayerMask mask, const SerializationContext&) {
    Form names;
    const PhysicsWorld* world = PhysicsWorld::TryCurrent();
    for (int layer = 0; layer < PhysicsLayers::kCount; ++layer) {
        if (!mask.Contains(layer)) continue;
        const std::string name = world ? world->Layers().Name(layer) : std::string();
        // With layer 8 named "Player" and layer 12 unnamed, a mask of both saves as "Player",
        // "12".
        names.push_back(name.empty() ? std::to_string(layer) : name);
    }
    return names;
}

void SerializedAs<LayerMask>::Load(const Form& names, LayerMask& mask, const SerializationContext&) {
    LayerMask read;
    for (const std::string& name : names) {
        int layer = -1;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), layer);
        // The whole string must parse: "12" is layer 12, while "12a" is looked up as a name.
        // PhysicsLayers::SetName refuses names made only of digits, so "12" cannot also be a name.
        if (error == std::errc() && end == name.data() + name.size()) {
            if (layer < 0 || layer >= PhysicsLayers::kCount) {
                throw FormatException("Layer " + name + " is outside 0 to 31");
            }
        } else {
            layer = CurrentLayers().Layer(name);
        }
        read = read.With(layer);
    }
    // Assigned only once every entry has been read, so a throw leaves the caller's mask as it was.
    mask = read;
}

}  // namespace engine
