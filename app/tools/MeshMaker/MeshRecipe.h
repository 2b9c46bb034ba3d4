#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Visitor.h"

namespace app {

// The primitives a recipe builds from, each centred on its own origin before its placement:
//  Box       `size`;
//  Cylinder  `radius` at the bottom, `topRadius` at the top (0: a cone; < 0: the same as the bottom),
//            `height` along y, `segments` around;
//  Sphere    `radius`, `segments` around and `rings` from pole to pole (`hemisphere`: the top half,
//            closed by a flat bottom);
//  Octahedron `size` (the distance between opposite corners along each axis);
//  Wedge     a box of `size` whose top edge sits at its back (-z): a ramp rising toward -z;
//  Torus     `radius` to the tube's centre, `tube` the tube's radius, `segments` around, `sides` around
//            the tube, lying in the xz plane.
enum class PartShape : std::uint8_t { Box, Cylinder, Sphere, Octahedron, Wedge, Torus };
ENGINE_ENUM_NAMES(PartShape, Box, Cylinder, Sphere, Octahedron, Wedge, Torus)

// One primitive of a mesh, placed by its scale, then its rotation (Euler degrees, as transforms take
// them), then its position, drawn with the sub-mesh named `material`. `mirrorX` adds its mirror image
// across x = 0; `repeat` copies (the first included) turned by `repeatAngle` degrees each about the y
// axis through the mesh's origin.
struct MeshPart {
    PartShape shape = PartShape::Box;
    std::string material;
    engine::Vector3 size{1.0f};
    float radius = 0.5f;
    float topRadius = -1;
    float height = 1;
    float tube = 0.1f;
    std::int32_t segments = 8;
    std::int32_t rings = 4;
    std::int32_t sides = 4;
    bool hemisphere = false;
    engine::Vector3 position{0.0f};
    engine::Vector3 rotation{0.0f};
    engine::Vector3 scale{1.0f};
    bool mirrorX = false;
    std::int32_t repeat = 1;
    float repeatAngle = 0;

    template <class V>
    void Visit(V& v) {
        v("shape", shape);
        v("material", material);
        v("size", size);
        v("radius", radius);
        v("topRadius", topRadius);
        v("height", height);
        v("tube", tube);
        v("segments", segments);
        v("rings", rings);
        v("sides", sides);
        v("hemisphere", hemisphere);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("mirrorX", mirrorX);
        v("repeat", repeat);
        v("repeatAngle", repeatAngle);
    }
};

// A low-poly mesh made of primitives: its sub-meshes by name, in the order of the materials of the
// renderers that draw it, and its parts. Texture coordinates are projected along each face's main axis,
// `uvScale` repeats a unit.
struct MeshRecipe {
    std::vector<std::string> materials;
    float uvScale = 1;
    std::vector<MeshPart> parts;

    template <class V>
    void Visit(V& v) {
        v("materials", materials);
        v("uvScale", uvScale);
        v("parts", parts);
    }
};

}  // namespace app
