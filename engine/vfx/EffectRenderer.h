#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class BeamVisual;
class ParticleSystem;
class TrailRenderer;

// Draws the effect model on its object with its materials ("Effects-Default", unlit and additive,
// when it has none): the live particles of its ParticleSystem as small diamonds that shrink to nothing
// over their lives (`particleSize` times each particle's size across), the beam of its BeamVisual as a
// long box of the beam's width, the points of its TrailRenderer as a flat ribbon in the ground plane
// that narrows toward its oldest point. The model's colour tints the material ("_Color" of the
// property block). It casts no shadow. Its mesh, in the object's own space, is made again after every
// frame's other updates while the model has something to show; storage is kept from frame to frame.
class EffectRenderer : public Renderer {
public:
    static constexpr std::string_view TypeName = "EffectRenderer";

    EffectRenderer();

    // Null while there is nothing to draw.
    const Mesh* DrawnMesh() const override { return _empty ? nullptr : &_mesh; }
    Bounds LocalBounds() const override { return _empty ? Bounds() : _mesh.GetBounds(); }

    float ParticleSize() const { return _particleSize; }
    void SetParticleSize(float size) { _particleSize = size; }
    // Makes the mesh from the model as it is now (LateUpdate calls it).
    void Rebuild();

    void Awake() override;
    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        Renderer::Visit(v);
        v("particleSize", _particleSize);
    }

private:
    void AddParticles(const ParticleSystem& particles);
    void AddBeam(const BeamVisual& beam);
    void AddTrail(const TrailRenderer& trail);
    void Tint(const Color& color);

    Mesh _mesh;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<std::int32_t> _triangles;
    float _particleSize = 1;
    Color _tint = Color::Clear();
    bool _empty = true;
};

}  // namespace engine
