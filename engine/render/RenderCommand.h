#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderProperties.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class Renderer;

enum class RenderBufferLoadAction : std::uint8_t { Load, Clear, DontCare };
enum class RenderBufferStoreAction : std::uint8_t { Store, Resolve, StoreAndResolve, DontCare };
enum class MeshTopology : std::uint8_t { Triangles, Lines, Points };

// The commands of command buffers and render contexts, as executed by a backend (which the null
// backend records). Each is a plain record.
namespace render_commands {

// A camera's view begins: what follows draws into `target` (the camera's texture), or into the
// screen when it is empty.
struct SetupCamera {
    Ref<engine::Camera> camera;
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    int pixelWidth = 0;
    int pixelHeight = 0;
    RenderTexturePtr target;
};
struct ClearRenderTarget {
    bool clearDepth = true;
    bool clearColor = true;
    Color color;
    float depth = 1;
};
struct SetRenderTarget {
    RenderTargetIdentifier color;
    RenderTargetIdentifier depth;  // None: the colour target's own depth
    RenderBufferLoadAction load = RenderBufferLoadAction::Load;
    RenderBufferStoreAction store = RenderBufferStoreAction::Store;
};
struct GetTemporaryRT {
    int nameId = -1;
    RenderTextureDescriptor descriptor;
    FilterMode filter = FilterMode::Point;
};
struct ReleaseTemporaryRT {
    int nameId = -1;
};
struct SetGlobal {
    int nameId = -1;
    ShaderValue value;
};
struct SetKeyword {
    int keywordId = -1;
    bool enabled = false;
};
struct DrawProcedural {
    Matrix4x4 matrix{1.0f};
    MaterialPtr material;
    int pass = 0;
    MeshTopology topology = MeshTopology::Triangles;
    int vertexCount = 0;
    int instanceCount = 1;
};
struct DrawMesh {
    MeshPtr mesh;
    Matrix4x4 matrix{1.0f};
    MaterialPtr material;
    int submesh = 0;
    int pass = 0;
};
// One object of DrawRenderers with one material pass; for a static batch, its first member in view
// stands for the batch and `batchMesh` is what is drawn.
struct DrawRenderer {
    Ref<engine::Renderer> renderer;
    MeshPtr batchMesh;
    MaterialPtr material;  // the override material, or the object's own
    int pass = 0;
    int submesh = 0;
    ShaderTagId tag;
    int queue = 0;
    bool dynamicBatching = false;
    bool instancing = false;
};
struct DrawSkybox {
    Ref<engine::Camera> camera;
};
// A profiling section's name, kept once for the process (main thread): recording the same sections
// every frame takes nothing from the heap, however long their names.
using SampleName = std::shared_ptr<const std::string>;
SampleName InternSampleName(std::string_view name);

struct BeginSample {
    SampleName name;
};
struct EndSample {
    SampleName name;
};

}  // namespace render_commands

using RenderCommand =
    std::variant<render_commands::SetupCamera, render_commands::ClearRenderTarget,
                 render_commands::SetRenderTarget, render_commands::GetTemporaryRT,
                 render_commands::ReleaseTemporaryRT, render_commands::SetGlobal, render_commands::SetKeyword,
                 render_commands::DrawProcedural, render_commands::DrawMesh, render_commands::DrawRenderer,
                 render_commands::DrawSkybox, render_commands::BeginSample, render_commands::EndSample>;

// One line of text for a command ("DrawRenderer Turret pass 0 'KovraOpaque' material Enemy",
// "SetupCamera Preview into PreviewTexture"), for logs and tests.
std::string Describe(const RenderCommand& command);

}  // namespace engine
