#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/ShaderNames.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

// One pass of a shader: what the pipeline draws with when a draw's pass tag matches its LightMode.
// A pass without a LightMode answers to "SRPDefaultUnlit".
struct ShaderPass {
    std::string name;
    ShaderTagId lightMode;
};

// A shader as the pipeline sees it: a name, numbered passes with their tags, the render queue of its
// materials and the default values of its properties. The program that runs on the GPU belongs to
// the backend. Shaders come from the content ("Shaders/<name>.json", RenderAssets.h) or code, and
// are found by name.
class Shader {
public:
    static constexpr int kQueueGeometry = 2000;
    static constexpr int kQueueTransparent = 3000;

    Shader(std::string name, std::vector<ShaderPass> passes, int renderQueue = kQueueGeometry);

    const std::string& Name() const { return _name; }
    int RenderQueue() const { return _renderQueue; }
    int PassCount() const { return static_cast<int>(_passes.size()); }
    const std::vector<ShaderPass>& Passes() const { return _passes; }
    // The first pass answering to `tag`, or -1.
    int FindPassByTag(ShaderTagId tag) const;
    int FindPass(std::string_view name) const;
    const ShaderProperties& Defaults() const { return _defaults; }
    ShaderProperties& MutableDefaults() { return _defaults; }

    // The shader named `name` (content or built in), or nullptr when there is none.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    static int PropertyToID(std::string_view name) { return ShaderNames::PropertyId(name); }

    // --- Global values every shader reads (those of the current render system; throws
    // InvalidOperationException when there is none). Command buffers set them when executed.
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static void SetGlobalInt(int id, std::int32_t value);
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalColor(int id, const Color& value);
    static void SetGlobalMatrix(int id, const Matrix4x4& value);
    static void SetGlobalTexture(int id, const RenderTargetIdentifier& value);
    static void SetGlobalVectorArray(int id, std::vector<Vector4> values);
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static Vector4 GetGlobalVector(int id);
    static Color GetGlobalColor(int id);
    static Matrix4x4 GetGlobalMatrix(int id);
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

private:
    std::string _name;
    std::vector<ShaderPass> _passes;
    int _renderQueue;
    ShaderProperties _defaults;
};

using ShaderPtr = std::shared_ptr<const Shader>;

}  // namespace engine
