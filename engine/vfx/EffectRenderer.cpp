/*
 * Turns the effect components found on the same object into one triangle mesh, anew in each
 * LateUpdate. Rebuild empties the shared vertex, normal and index lists, lets each Add method
 * append its shape, and uploads the result if it has triangles. Since the lists are shared, each
 * Add method offsets its indices by the vertex count it found. Particle and trail points are in
 * world space and go through the world-to-local matrix; the beam is built in local space directly.
 */
#include "engine/vfx/EffectRenderer.h"

#include "engine/render/RenderAssets.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/BeamVisual.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/vfx/TrailRenderer.h"

namespace engine {
namespace {

const int kColor = Shader::PropertyToID("_Color");

}  // namespace

EffectRenderer::EffectRenderer() : _mesh("Effect") {}

void EffectRenderer::Awake() {
    SetShadowCasting(ShadowCastingMode::Off);
    SetReceiveShadows(false);
    // The default material is only a fallback: materials already set are kept, and without loaded
    // assets the list stays empty.
    if (RenderAssets* assets = RenderAssets::TryCurrent(); assets && SharedMaterials().empty()) {
        if (MaterialPtr material = assets->TryLoadMaterial("Effects-Default")) SetSharedMaterial(material);
    }
}

void EffectRenderer::LateUpdate() {
    Rebuild();
}

// The colour applies to the whole mesh, so when several effects have something to draw, the last
// one added decides it: trail over beam over particles.
void EffectRenderer::Tint(const Color& color) {
    if (color == _tint) return;
    _tint = color;
    MaterialPropertyBlock block;
    // Read first, so that the block's other properties survive the write.
    GetPropertyBlock(block);
    block.SetColor(kColor, color);
    SetPropertyBlock(block);
}

void EffectRenderer::Rebuild() {
    _vertices.clear();
    _normals.clear();
    _triangles.clear();
    if (const auto* particles = GetComponent<ParticleSystem>()) AddParticles(*particles);
    if (const auto* beam = GetComponent<BeamVisual>()) AddBeam(*beam);
    if (const auto* trail = GetComponent<TrailRenderer>()) AddTrail(*trail);
    _empty = _triangles.empty();
    // An empty mesh keeps its last geometry: nothing draws it, and the next effect reuses the storage.
    if (!_empty) _mesh.SetGeometry(_vertices, _normals, _triangles);
}

void EffectRenderer::AddParticles(const ParticleSystem& particles) {
    if (particles.ParticleCount() == 0) return;
    Tint(particles.Main().startColor);
    const Matrix4x4& toLocal = GetTransform().WorldToLocalMatrix();
    // Corners 0 to 3 are right, left, forward and back, 4 is the top and 5 the bottom, in the
    // order the axes are listed below. The first four faces meet at the top, the last four at the
    // bottom.
    static constexpr int kFaces[8][3] = {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4},
                                         {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}};
    for (const Particle& particle : particles.Particles()) {
        const float life =
            particle.startLifetime > 0 ? particle.remainingLifetime / particle.startLifetime : 0.0f;
        // Size 0.4 at scale 1 with half the life left gives a radius of 0.1. A start lifetime of 0
        // counts as no life left and draws nothing.
        const float radius = 0.5f * particle.size * _particleSize * Clamp01(life);
        if (radius <= 0) continue;
        const Vector3 centre = Vector3(toLocal * Vector4(particle.position, 1.0f));
        const auto base = static_cast<std::int32_t>(_vertices.size());
        for (const Vector3& axis :
             {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward, Axis::Up, -Axis::Up}) {
            _vertices.push_back(centre + axis * radius);
            _normals.push_back(axis);
        }
        for (const auto& face : kFaces) {
            for (int corner : face) _triangles.push_back(base + corner);
        }
    }
}

void EffectRenderer::AddBeam(const BeamVisual& beam) {
    const float length = beam.BeamLength();
    const float half = beam.Width() * 0.5f;
    if (length <= 0 || half <= 0) return;
    Tint(beam.GetColor());
    const auto base = static_cast<std::int32_t>(_vertices.size());
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number pick the side: bit 0 for x, bit 1 for y, bit 2 for the far
        // end. Corner 5 is (half, -half, length).
        _vertices.emplace_back(corner & 1 ? half : -half, corner & 2 ? half : -half,
                               corner & 4 ? length : 0.0f);
        _normals.push_back(Axis::Up);
    }
    // The faces of the box between the corners above; the material draws both sides.
    static constexpr int kQuads[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& quad : kQuads) {
        // Each quad lists its corners around the edge, so it splits along the diagonal from its
        // first to its third corner: 0, 1, 3, 2 becomes 0, 1, 3 and 0, 3, 2.
        for (int corner : {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]})
            _triangles.push_back(base + corner);
    }
}

void EffectRenderer::AddTrail(const TrailRenderer& trail) {
    const int count = trail.PositionCount();
    // A ribbon needs two points, and the width below divides by count - 1.
    if (count < 2) return;
    Tint(trail.GetColor());
    const Matrix4x4& toLocal = GetTransform().WorldToLocalMatrix();
    const float half = trail.Width() * 0.5f;
    const auto base = static_cast<std::int32_t>(_vertices.size());
    for (int i = 0; i < count; ++i) {
        const Vector3 at = trail.GetPosition(i);
        // The direction runs from the previous point to the next one, which smooths the bends; the
        // two end points use their single neighbour.
        const Vector3 along =
            trail.GetPosition(i + 1 < count ? i + 1 : i) - trail.GetPosition(i > 0 ? i - 1 : i);
        Vector3 side = glm::cross(Axis::Up, Vector3(along.x, 0, along.z));
        const float sideLength = glm::length(side);
        // Points that coincide or lie straight above each other have no direction in the ground
        // plane, so a fixed side stands in and the division by zero is avoided.
        side = sideLength > 1e-6f ? side / sideLength : Axis::Right;
        // Narrower toward the oldest point.
        const float width = half * static_cast<float>(i) / static_cast<float>(count - 1);
        for (float sign : {-1.0f, 1.0f}) {
            _vertices.push_back(Vector3(toLocal * Vector4(at + side * (sign * width), 1.0f)));
            _normals.push_back(Axis::Up);
        }
        if (i == 0) continue;
        // Each point added two vertices, so with base 0 and i = 1 the strip joins vertices 0, 1 to
        // 2, 3.
        const std::int32_t previous = base + 2 * (i - 1), current = base + 2 * i;
        for (std::int32_t index : {previous, previous + 1, current + 1, previous, current + 1, current})
            _triangles.push_back(index);
    }
}

}  // namespace engine
