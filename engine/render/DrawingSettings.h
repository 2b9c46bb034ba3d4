#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"

namespace engine {

// A range of render queues, both ends included.
struct RenderQueueRange {
    int lowerBound = 0;
    int upperBound = 5000;

    static RenderQueueRange All() { return {0, 5000}; }
    static RenderQueueRange Opaque() { return {0, 2500}; }
    static RenderQueueRange Transparent() { return {2501, 5000}; }
    bool Contains(int queue) const { return queue >= lowerBound && queue <= upperBound; }
};

// CommonOpaque: sorting order, render queue, then front to back; CommonTransparent: sorting order,
// render queue, then back to front; equal keys keep the culling order.
enum class SortingCriteria : std::uint8_t { None, CommonOpaque, CommonTransparent };

// Per-object data the shaders want (light maps, probes, light lists); recorded for the backend.
enum class PerObjectData : std::uint32_t { None = 0, LightProbe = 1, Lightmaps = 2, LightData = 4 };

// How DrawRenderers draws what it selects: with the material pass that answers to each of the tags,
// in the order of the tags (one draw per matching tag and object), or with the override material.
struct DrawingSettings {
    std::vector<ShaderTagId> shaderPassNames;
    SortingCriteria sorting = SortingCriteria::CommonOpaque;
    bool enableDynamicBatching = false;
    bool enableInstancing = true;
    PerObjectData perObjectData = PerObjectData::None;
    // Drawn in place of each selected object's own material (objects are still selected by their
    // own passes' tags).
    MaterialPtr overrideMaterial;
    int overrideMaterialPassIndex = 0;

    DrawingSettings() = default;
    DrawingSettings(ShaderTagId tag, SortingCriteria criteria) : shaderPassNames{tag}, sorting(criteria) {}
    void SetShaderPassName(int index, ShaderTagId tag) {
        if (index >= static_cast<int>(shaderPassNames.size()))
            shaderPassNames.resize(static_cast<std::size_t>(index) + 1);
        shaderPassNames[static_cast<std::size_t>(index)] = tag;
    }
};

// Which culled renderers DrawRenderers considers: those whose material's queue lies in the range,
// whose object's layer is in the mask and that share a rendering layer with the mask.
struct FilteringSettings {
    RenderQueueRange renderQueueRange = RenderQueueRange::All();
    std::uint32_t layerMask = 0xFFFFFFFFu;
    std::uint32_t renderingLayerMask = 0xFFFFFFFFu;
    bool excludeMotionVectorObjects = false;

    FilteringSettings() = default;
    explicit FilteringSettings(RenderQueueRange range, std::uint32_t layers = 0xFFFFFFFFu)
        : renderQueueRange(range), layerMask(layers) {}
};

}  // namespace engine
