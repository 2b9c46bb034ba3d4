#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/serialization/EnumNames.h"

namespace engine {

class Mesh;
struct StaticBatch;

enum class ShadowCastingMode : std::uint8_t { Off, On, TwoSided, ShadowsOnly };
ENGINE_ENUM_NAMES(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly)

// Something drawn with materials: the base of mesh, skinned-mesh, sprite and text renderers. While
// enabled on an active object of a running scene it takes part in culling. Material i draws
// sub-mesh i. Main thread.
class Renderer : public Component {
public:
    // --- Materials. The shared ones are those of the asset, shared with other renderers.
    const std::vector<MaterialPtr>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    // The first, or nullptr.
    MaterialPtr SharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }
    void SetSharedMaterial(MaterialPtr material);
    // The renderer's own copy of its first material, made on first access (changing it changes this
    // renderer only); nullptr without a material.
    MaterialPtr GetMaterial();
    // Own copies of every material, made on first access.
    std::vector<MaterialPtr> GetMaterials();

    // --- Values for this renderer alone, over its materials' (copied in and out).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block.Values(); }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block.Values() = _block; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }
    const ShaderProperties& PropertyBlock() const { return _block; }

    ShadowCastingMode ShadowCasting() const { return _shadowCasting; }
    void SetShadowCasting(ShadowCastingMode mode) { _shadowCasting = mode; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    std::uint32_t RenderingLayerMask() const { return _renderingLayerMask; }
    void SetRenderingLayerMask(std::uint32_t mask) { _renderingLayerMask = mask; }

    // The world-space box around what it draws.
    Bounds GetBounds() const;
    // Its box in its own space.
    virtual Bounds LocalBounds() const = 0;
    // The mesh it draws, when it draws one.
    virtual const Mesh* DrawnMesh() const { return nullptr; }
    // Seen by a camera in the frame's last culling.
    bool IsVisible() const;
    // Merged into a static batch (StaticBatching.h), which is drawn in its place.
    bool IsPartOfStaticBatch() const { return _staticBatch != nullptr; }
    const std::shared_ptr<const StaticBatch>& GetStaticBatch() const { return _staticBatch; }
    void SetStaticBatch(std::shared_ptr<const StaticBatch> batch) { _staticBatch = std::move(batch); }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("materials", _materials);
        v("shadowCasting", _shadowCasting);
        v("receiveShadows", _receiveShadows);
        v("sortingOrder", _sortingOrder);
        v("renderingLayerMask", _renderingLayerMask);
    }

private:
    friend class RenderSystem;

    void InstanceMaterials();

    std::vector<MaterialPtr> _materials;
    std::vector<bool> _instanced;  // material i is this renderer's own copy
    ShaderProperties _block;
    std::shared_ptr<const StaticBatch> _staticBatch;
    ShadowCastingMode _shadowCasting = ShadowCastingMode::On;
    bool _receiveShadows = true;
    int _sortingOrder = 0;
    std::uint32_t _renderingLayerMask = 1;
    int _systemIndex = -1;
    std::int64_t _visibleFrame = -1;  // the render system's frame in which a camera last saw it
};

}  // namespace engine
