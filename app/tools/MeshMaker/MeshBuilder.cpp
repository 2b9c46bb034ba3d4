/*
 * Builds triangle lists for simple solids and places them into sub-meshes. For each part, Build
 * finds the sub-mesh of its material, lets Shape check the numbers and generate the solid around
 * its own origin, then moves every triangle into mesh space and appends it. The generators pass
 * corners in whatever turn is handy, since Face orients each triangle by a point inside the solid.
 * From there on the winding carries the meaning: Append derives the normal from it, so each
 * mirroring step has to swap two corners.
 */
#include "app/tools/MeshMaker/MeshBuilder.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/math/Quaternions.h"

namespace app {
namespace {

using engine::Vector2;
using engine::Vector3;

struct Triangle {
    Vector3 a, b, c;
};
using Triangles = std::vector<Triangle>;

// Adds a triangle turned so that its front faces away from `inside` (a point within the solid);
// degenerate ones (the tip of a cone) are left out.
void Face(Triangles& out, const Vector3& a, Vector3 b, Vector3 c, const Vector3& inside) {
    // The cross product is twice the triangle's area long, so the test below compares a squared
    // length. A right triangle with legs of 0.001 gives 1e-12 and stays; legs of 0.0001 give 1e-16
    // and it is dropped. This happens before the part's scale is applied.
    const Vector3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, normal) < 1e-14f) return;
    // A normal that points from the centroid back toward `inside` means the wrong turn. The top of
    // a unit box arrives with the normal (0, -1, 0) and its centroid at y = 0.5, so the dot
    // product is -0.5 and b and c swap. `inside` must not lie in the face's plane, where the
    // product would be 0 and decide nothing.
    if (glm::dot(normal, (a + b + c) / 3.0f - inside) < 0) std::swap(b, c);
    out.push_back({a, b, c});
}

// The corners in order around the quad.
void Quad(Triangles& out, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
          const Vector3& inside) {
    // The quad is split along a-c. Where two neighbouring corners coincide, one half has no area
    // and Face drops it: c and d meet at the tip of a cone, a and b at the top pole of a sphere.
    Face(out, a, b, c, inside);
    Face(out, a, c, d, inside);
}

Triangles Box(const Vector3& size) {
    const Vector3 h = size * 0.5f;
    // Each flag picks the side of its axis: 0 the negative half, 1 the positive one.
    auto corner = [&h](int x, int y, int z) {
        return Vector3(x ? h.x : -h.x, y ? h.y : -h.y, z ? h.z : -h.z);
    };
    Triangles out;
    const Vector3 o(0.0f);
    Quad(out, corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), corner(0, 0, 1), o);  // bottom
    Quad(out, corner(0, 1, 0), corner(1, 1, 0), corner(1, 1, 1), corner(0, 1, 1), o);  // top
    Quad(out, corner(0, 0, 0), corner(1, 0, 0), corner(1, 1, 0), corner(0, 1, 0), o);  // back
    Quad(out, corner(0, 0, 1), corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1), o);  // front
    Quad(out, corner(0, 0, 0), corner(0, 0, 1), corner(0, 1, 1), corner(0, 1, 0), o);  // left
    Quad(out, corner(1, 0, 0), corner(1, 0, 1), corner(1, 1, 1), corner(1, 1, 0), o);  // right
    return out;
}

Triangles Wedge(const Vector3& size) {
    const Vector3 h = size * 0.5f;
    const Vector3 b0(-h.x, -h.y, -h.z), b1(h.x, -h.y, -h.z), b2(h.x, -h.y, h.z), b3(-h.x, -h.y, h.z);
    const Vector3 t0(-h.x, h.y, -h.z), t1(h.x, h.y, -h.z);
    // This is the centroid of the triangular cross-section. The origin would not do: the slope
    // passes through it, so it could not tell the slope's two sides apart.
    const Vector3 inside(0, -h.y / 3, -h.z / 3);
    Triangles out;
    Quad(out, b0, b1, b2, b3, inside);
    Quad(out, b0, b1, t1, t0, inside);
    Quad(out, b3, b2, t1, t0, inside);
    Face(out, b0, b3, t0, inside);
    Face(out, b1, b2, t1, inside);
    return out;
}

Triangles Cylinder(float bottom, float top, float height, int segments) {
    Triangles out;
    const Vector3 o(0.0f);
    const float y0 = -height / 2, y1 = height / 2;
    auto at = [segments](float r, float y, int i) {
        // i == segments gives a full turn, back at the first corner, so the last side closes the
        // ring.
        const float angle = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vector3(r * std::cos(angle), y, r * std::sin(angle));
    };
    for (int i = 0; i < segments; ++i) {
        Quad(out, at(bottom, y0, i), at(bottom, y0, i + 1), at(top, y1, i + 1), at(top, y1, i), o);
        // The ends are fans around the axis. An end of radius 0 is a point and needs no disc.
        if (bottom > 0) Face(out, Vector3(0, y0, 0), at(bottom, y0, i), at(bottom, y0, i + 1), o);
        if (top > 0) Face(out, Vector3(0, y1, 0), at(top, y1, i), at(top, y1, i + 1), o);
    }
    return out;
}

Triangles Sphere(float radius, int segments, int rings, bool hemisphere) {
    Triangles out;
    // Inside, off the flat bottom of a hemisphere.
    const Vector3 inside(0, hemisphere ? radius / 4 : 0, 0);
    // The angle runs down from the top pole (ring 0) to the bottom pole, or to the equator for a
    // hemisphere. With 4 rings the steps are 45 degrees for a sphere and 22.5 for a hemisphere.
    const float latitudes = hemisphere ? engine::kPi / 2 : engine::kPi;
    auto at = [&](int ring, int i) {
        const float lat = latitudes * static_cast<float>(ring) / static_cast<float>(rings);
        const float lon = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vector3(radius * std::sin(lat) * std::cos(lon), radius * std::cos(lat),
                       radius * std::sin(lat) * std::sin(lon));
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int i = 0; i < segments; ++i)
            Quad(out, at(ring, i), at(ring, i + 1), at(ring + 1, i + 1), at(ring + 1, i), inside);
    }
    if (hemisphere) {
        // Ring `rings` is the equator here, so the fan around the origin closes the flat side.
        for (int i = 0; i < segments; ++i) Face(out, Vector3(0.0f), at(rings, i), at(rings, i + 1), inside);
    }
    return out;
}

Triangles Octahedron(const Vector3& size) {
    const Vector3 h = size * 0.5f;
    const Vector3 ends[3][2] = {
        {{-h.x, 0, 0}, {h.x, 0, 0}}, {{0, -h.y, 0}, {0, h.y, 0}}, {{0, 0, -h.z}, {0, 0, h.z}}};
    Triangles out;
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            // One end of each axis makes one face, so the eight sign combinations give the eight
            // faces.
            for (int z = 0; z < 2; ++z) Face(out, ends[0][x], ends[1][y], ends[2][z], Vector3(0.0f));
        }
    }
    return out;
}

Triangles Torus(float radius, float tube, int segments, int sides) {
    Triangles out;
    auto angle = [](int i, int count) {
        return 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(count);
    };
    auto at = [&](int i, int j) {
        const float u = angle(i, segments), v = angle(j, sides);
        // v = 0 is the outer rim and half a turn the inner one: radius 0.5 and tube 0.1 give 0.6
        // and 0.4.
        const float r = radius + tube * std::cos(v);
        return Vector3(r * std::cos(u), tube * std::sin(v), r * std::sin(u));
    };
    for (int i = 0; i < segments; ++i) {
        const float middle = (angle(i, segments) + angle(i + 1, segments)) / 2;
        // The reference point moves along the tube's centre circle with the segment. Measured from
        // the origin, the faces around the hole would be turned into the tube.
        const Vector3 core(radius * std::cos(middle), 0, radius * std::sin(middle));
        for (int j = 0; j < sides; ++j)
            Quad(out, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), core);
    }
    return out;
}

// Marked noreturn so that Shape may end in a call to it without returning a value. `part` counts
// from 0.
[[noreturn]] void Fail(std::string_view recipe, std::size_t part, const std::string& problem) {
    throw engine::FormatException(std::string(recipe) + ": part " + std::to_string(part) + ": " + problem);
}

Triangles Shape(const MeshPart& part, std::string_view recipe, std::size_t index) {
    auto positive = [&](float value, const char* what) {
        // Written as a negated comparison so that NaN is refused as well, which `value <= 0` would
        // let through.
        if (!(value > 0)) Fail(recipe, index, std::string(what) + " must be above 0");
    };
    auto atLeast = [&](std::int32_t value, std::int32_t least, const char* what) {
        if (value < least)
            Fail(recipe, index, std::string(what) + " must be at least " + std::to_string(least));
    };
    switch (part.shape) {
        case PartShape::Box:
        case PartShape::Wedge:
        case PartShape::Octahedron:
            positive(part.size.x, "the size's x");
            positive(part.size.y, "the size's y");
            positive(part.size.z, "the size's z");
            return part.shape == PartShape::Box     ? Box(part.size)
                   : part.shape == PartShape::Wedge ? Wedge(part.size)
                                                    : Octahedron(part.size);
        case PartShape::Cylinder: {
            // A negative top radius is resolved first, since the check below needs the real one. A
            // radius of 0 with the default top of -1 gives 0 at both ends and fails, while 0 with
            // a top of 0.5 is a cone standing on its tip.
            const float top = part.topRadius < 0 ? part.radius : part.topRadius;
            if (part.radius < 0 || (part.radius == 0 && top == 0))
                Fail(recipe, index, "a cylinder needs a radius");
            positive(part.height, "the height");
            atLeast(part.segments, 3, "the segments");
            return Cylinder(part.radius, top, part.height, part.segments);
        }
        case PartShape::Sphere:
            positive(part.radius, "the radius");
            atLeast(part.segments, 3, "the segments");
            // With a single ring, both edges of a full sphere's band would be poles and no surface
            // would be left.
            atLeast(part.rings, 2, "the rings");
            return Sphere(part.radius, part.segments, part.rings, part.hemisphere);
        case PartShape::Torus:
            positive(part.radius, "the radius");
            positive(part.tube, "the tube");
            atLeast(part.segments, 3, "the segments");
            atLeast(part.sides, 3, "the sides");
            return Torus(part.radius, part.tube, part.segments, part.sides);
    }
    // Reached when the enum holds a value outside the cases above.
    Fail(recipe, index, "an unknown shape");
}

// Drops the axis the normal leans to most and uses the other two as texture coordinates; ties go
// to y, then x. For the normal (0.6, 0.8, 0) and a scale of 0.5, the point (2, 1, 3) maps to (1,
// 1.5). Append passes placed points, so a part's scale does not stretch its texture.
Vector2 Projected(const Vector3& position, const Vector3& normal, float scale) {
    const Vector3 n = glm::abs(normal);
    if (n.y >= n.x && n.y >= n.z) return Vector2(position.x, position.z) * scale;
    if (n.x >= n.z) return Vector2(position.z, position.y) * scale;
    return Vector2(position.x, position.y) * scale;
}

// Every corner becomes a new vertex, even where triangles touch, because flat shading needs a
// separate normal per face. The indices therefore simply count up: 0, 1, 2, then 3, 4, 5.
void Append(BuiltSubMesh& sub, const Triangle& t, float uvScale) {
    const Vector3 normal = glm::normalize(glm::cross(t.b - t.a, t.c - t.a));
    for (const Vector3& p : {t.a, t.b, t.c}) {
        sub.indices.push_back(static_cast<std::uint32_t>(sub.positions.size()));
        sub.positions.push_back(p);
        sub.normals.push_back(normal);
        sub.uvs.push_back(Projected(p, normal, uvScale));
    }
}

}  // namespace

BuiltMesh MeshBuilder::Build(const MeshRecipe& recipe, std::string_view recipeName) {
    if (recipe.materials.empty()) throw engine::FormatException(std::string(recipeName) + ": no materials");
    BuiltMesh mesh;
    // Sub-mesh i belongs to material i, which the lookup below relies on. It stops at the first
    // match, so a name listed twice leaves its second sub-mesh empty and the check at the end
    // throws.
    for (const std::string& name : recipe.materials) mesh.subMeshes.push_back({name, {}, {}, {}, {}});
    for (std::size_t index = 0; index < recipe.parts.size(); ++index) {
        const MeshPart& part = recipe.parts[index];
        std::size_t material = 0;
        while (material < recipe.materials.size() && recipe.materials[material] != part.material) ++material;
        if (material == recipe.materials.size())
            Fail(recipeName, index,
                 "the material '" + part.material + "' is not among the recipe's materials");
        if (part.repeat < 1) Fail(recipeName, index, "the repeat must be at least 1");
        const Triangles shape = Shape(part, recipeName, index);
        const engine::Quaternion rotation = engine::Euler(part.rotation);
        // A mirroring scale turns the faces inside out: the corners swap back.
        const bool flips = part.scale.x * part.scale.y * part.scale.z < 0;
        for (int copy = 0; copy < part.repeat; ++copy) {
            const engine::Quaternion turn =
                engine::AngleAxis(part.repeatAngle * static_cast<float>(copy), engine::Axis::Up);
            auto place = [&](const Vector3& v) {
                // The turn comes after the position, so copies circle the mesh's y axis instead of
                // spinning in place. A repeat of 4 with an angle of 90 puts them at 0, 90, 180 and
                // 270 degrees.
                return turn * (part.position + rotation * (v * part.scale));
            };
            for (const Triangle& t : shape) {
                Triangle placed{place(t.a), place(t.b), place(t.c)};
                if (flips) std::swap(placed.b, placed.c);
                Append(mesh.subMeshes[material], placed, recipe.uvScale);
                if (part.mirrorX) {
                    auto mirror = [](Vector3 v) { return Vector3(-v.x, v.y, v.z); };
                    // The reflection reverses the turn once more, so b and c are passed in swapped
                    // order. It is applied to the placed triangle, so each repeated copy gets its
                    // own mirror image.
                    Append(mesh.subMeshes[material], {mirror(placed.a), mirror(placed.c), mirror(placed.b)},
                           recipe.uvScale);
                }
            }
        }
    }
    // A recipe without parts also ends here, with its first material named.
    for (const BuiltSubMesh& sub : mesh.subMeshes) {
        if (sub.indices.empty())
            throw engine::FormatException(std::string(recipeName) + ": no part uses the material '" +
                                          sub.name + "'");
    }
    return mesh;
}

}  // namespace app
