#pragma once

#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace engine {

// Holds the mesh that a mesh renderer on the same object draws.
class MeshFilter : public Component {
public:
    static constexpr std::string_view TypeName = "MeshFilter";

    const MeshPtr& SharedMesh() const { return _mesh; }
    void SetSharedMesh(MeshPtr mesh) {
        _mesh = std::move(mesh);
        _instanced = false;
    }
    // The filter's own copy of its mesh, made on first access; nullptr without a mesh.
    MeshPtr GetMesh();

    template <class V>
    void Visit(V& v) {
        v("mesh", _mesh);
    }

private:
    MeshPtr _mesh;
    bool _instanced = false;
};

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    static constexpr std::string_view TypeName = "MeshRenderer";

    Bounds LocalBounds() const override;
    const Mesh* DrawnMesh() const override;

    template <class V>
    void Visit(V& v) {
        Renderer::Visit(v);
    }

private:
    // Found again when it goes (culling asks for the mesh of every renderer every frame).
    mutable Ref<MeshFilter> _filter;
};

// Draws a mesh of its own, deformed by its animation (the deformation is the backend's; the bounds
// are the mesh's).
class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr std::string_view TypeName = "SkinnedMeshRenderer";

    const MeshPtr& SharedMesh() const { return _mesh; }
    void SetSharedMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

    Bounds LocalBounds() const override { return _mesh ? _mesh->GetBounds() : Bounds(); }
    const Mesh* DrawnMesh() const override { return _mesh.get(); }

    template <class V>
    void Visit(V& v) {
        Renderer::Visit(v);
        v("mesh", _mesh);
    }

private:
    MeshPtr _mesh;
};

}  // namespace engine
