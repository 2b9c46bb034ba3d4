/*
 * Keeps a renderer's materials, computes its world box and registers it with the render system.
 * `_materials` holds shared and own materials alike, and `_instanced` tells them apart slot by
 * slot. Setting shared materials clears the flags, and InstanceMaterials copies what is still
 * shared and sets them.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    _materials = std::move(materials);
    _instanced.assign(_materials.size(), false);
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _instanced.assign(1, false);
    } else {
        _materials[0] = std::move(material);
        // Visit can fill `_materials` without touching `_instanced`, so the flags may be too short
        // to index until resized here.
        _instanced.resize(_materials.size(), false);
        _instanced[0] = false;
    }
}

void Renderer::InstanceMaterials() {
    _instanced.resize(_materials.size(), false);
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        // Own copies are skipped, so repeated calls return the same materials; a null slot stays
        // null and unflagged.
        if (_instanced[i] || !_materials[i]) continue;
        auto copy = std::make_shared<Material>(*_materials[i]);
        copy->SetName(_materials[i]->Name() + " (Instance)");
        _materials[i] = std::move(copy);
        _instanced[i] = true;
    }
}

MaterialPtr Renderer::GetMaterial() {
    if (_materials.empty() || !_materials[0]) return nullptr;
    // Once every material is the renderer's own, a call only reads the first.
    if (_instanced.size() != _materials.size() || !_instanced[0]) InstanceMaterials();
    return _materials[0];
}

std::vector<MaterialPtr> Renderer::GetMaterials() {
    InstanceMaterials();
    return _materials;
}

Bounds Renderer::GetBounds() const {
    const Bounds local = LocalBounds();
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    // The box of the eight transformed corners: centre moved, extents through the absolute matrix.
    const Vector3 center = Vector3(m * Vector4(local.center, 1.0f));
    Vector3 extents(0.0f);
    // For example, extents (1, 2, 0) turned 90 degrees about z: the columns (0, 1, 0) and (-1, 0,
    // 0) give (0, 1, 0) + (2, 0, 0) = (2, 1, 0).
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 column = Vector3(m[axis]);
        extents += glm::abs(column) * local.extents[axis];
    }
    Bounds world;
    world.center = center;
    world.extents = extents;
    return world;
}

bool Renderer::IsVisible() const {
    const RenderSystem* system = RenderSystem::TryCurrent();
    // `_visibleFrame` starts at -1, which stands for not seen yet.
    return system && _visibleFrame >= 0 && _visibleFrame == system->RenderedFrames();
}

void Renderer::OnEnable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Add(*this);
}

void Renderer::OnDisable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Remove(*this);
}

}  // namespace engine
