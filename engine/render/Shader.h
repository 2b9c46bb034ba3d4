#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/ShaderNames.h"
#include "engine/render/ShaderProperties.h"
#include "engine/serialization/EnumNames.h"

namespace engine {

enum class BlendMode : std::uint8_t { Off, Alpha, Premultiplied, Additive };
ENGINE_ENUM_NAMES(BlendMode, Off, Alpha, Premultiplied, Additive)
enum class CullMode : std::uint8_t { Back, Front, Off };
ENGINE_ENUM_NAMES(CullMode, Back, Front, Off)
enum class CompareFunction : std::uint8_t { LessEqual, Less, Equal, GreaterEqual, Greater, Always };
ENGINE_ENUM_NAMES(CompareFunction, LessEqual, Less, Equal, GreaterEqual, Greater, Always)

// How a pass writes: blending, the faces it culls, the depth test and whether it writes depth.
struct ShaderPassState {
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    CompareFunction zTest = CompareFunction::LessEqual;
    bool zWrite = true;
    bool colorWrite = true;
    friend bool operator==(const ShaderPassState&, const ShaderPassState&) = default;
};

// One pass of a shader: what the pipeline draws with when a draw's pass tag matches its LightMode.
// A pass without a LightMode answers to "SRPDefaultUnlit". `program` is the content path of its GLSL
// source (both stages in one file, VERTEX or FRAGMENT defined); `keywords` are the keywords the source
// varies by: a backend compiles one variant per set of them that is on.
struct ShaderPass {
    std::string name;
    ShaderTagId lightMode;
    std::string program;
    std::vector<std::string> keywords;
    ShaderPassState state;
};

// A shader as the pipeline sees it: a name, numbered passes with their tags, the render queue of its
// materials and the default values of its properties. The GPU program of each pass is the backend's,
// built from the pass's source. Shaders come from the content ("Shaders/<name>.json", RenderAssets.h) or
// code, and are found by name.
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
