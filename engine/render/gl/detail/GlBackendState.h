/*
 * Declares the state and the internal calls that the backend's source files share. Render commands
 * come in through the Run overloads and the UI through DrawUi, and values for a draw travel in a
 * GlDrawSources down to SetUniforms and BindTexture. Matrices, the frame target and scratch
 * buffers live here between calls, so code that changes them for one pass has to restore what
 * later draws rely on.
 */
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/gl/detail/GlMeshes.h"
#include "engine/render/gl/detail/GlPrograms.h"
#include "engine/render/gl/detail/GlTextures.h"

namespace engine {

class SpriteRenderer;

// What one draw reads its values from, besides the globals.
struct GlDrawSources {
    // Both pointers are borrowed for the draw and may be null; the lookup then moves on to the
    // next source.
    const ShaderProperties* block = nullptr;
    const Material* material = nullptr;
    Matrix4x4 model{1.0f};
    // The texture of "_MainTex" over everything else (a sprite's), or 0.
    GLuint mainTexture = 0;
};

struct GlRenderBackend::Impl {
    // DrawUi returns early while this is null; SetUniforms and BindTexture need it set.
    RenderSystem* system = nullptr;
    std::function<Vector2Int()> windowSize;
    std::string rendererName;
    int maxSamples = 1;
    std::unique_ptr<gl_detail::GlPrograms> programs;
    std::unique_ptr<gl_detail::GlTextures> textures;
    std::unique_ptr<gl_detail::GlMeshes> meshes;

    // DrawUi draws nothing while this target's colour name is 0.
    gl_detail::GlTarget frame;
    gl_detail::GlTarget* cameraTarget = nullptr;
    gl_detail::GlTarget* drawColor = nullptr;
    gl_detail::GlTarget* drawDepth = nullptr;
    // The product is uploaded as stored, not computed per draw, so whoever changes the view or
    // projection must update it too.
    Matrix4x4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    Vector4 cameraPosition{0, 0, 0, 1};

    GLuint currentProgram = 0;
    ShaderPassState appliedState;
    bool stateKnown = false;
    bool writesKnown = false;
    std::int64_t frameNumber = 0;
    // DrawUi counts a draw call only for commands it really draws, not for empty or skipped ones.
    FrameStats stats;
    std::set<std::string> reported;
    std::unordered_map<std::string, Texture2DPtr> namedTextures;
    // Scratch storage kept between draws.
    std::vector<gl_detail::GlVertex> spriteVertices;
    std::vector<std::uint32_t> spriteIndices;
    // Refilled for each UI list; resizing keeps the capacity, so a list no larger than an earlier
    // one allocates nothing.
    std::vector<gl_detail::GlVertex> uiVertices;
    std::vector<float> uniformScratch;

    ~Impl();
    void Start(GlBackendOptions options, bool es);
    void BeginFrame(Vector2Int size);
    bool ReadFrame(Bitmap& image);
    void Present();
    void DrawUi(const UiDrawList& drawList, UiTextures& uiTextures);

    void Run(const render_commands::SetupCamera& c);
    void Run(const render_commands::ClearRenderTarget& c);
    void Run(const render_commands::SetRenderTarget& c);
    void Run(const render_commands::GetTemporaryRT& c);
    void Run(const render_commands::ReleaseTemporaryRT&) {}
    // Needs no GL work when the command runs: SetUniforms reads the global values from the render
    // system at draw time, and DrawUi does the same with the global keywords.
    void Run(const render_commands::SetGlobal&) {}
    void Run(const render_commands::SetKeyword&) {}
    void Run(const render_commands::DrawProcedural& c);
    void Run(const render_commands::DrawMesh& c);
    void Run(const render_commands::DrawRenderer& c);
    void Run(const render_commands::DrawSkybox&) {}
    void Run(const render_commands::BeginSample&) {}
    void Run(const render_commands::EndSample&) {}

    // The depth target may be null, as it is for the UI.
    void Bind(gl_detail::GlTarget& color, gl_detail::GlTarget* depth);
    // BindTexture treats a null result as no texture and binds white.
    gl_detail::GlTarget* TargetOf(const RenderTargetIdentifier& id);
    void DrawWith(const Material* material, int pass, const ShaderProperties* block, const Mesh& mesh,
                  int submesh, const Matrix4x4& model, GLuint mainTexture);
    void DrawSprite(const render_commands::DrawRenderer& c, SpriteRenderer& sprite,
                    const ShaderProperties* block);
    // Uses the program of the material's pass with the draw's values; false when nothing is to be drawn.
    bool Prepare(const Material* material, int passIndex, const GlDrawSources& sources);
    void Drawn();
    // False for a program that could not be built: nothing is drawn.
    bool Use(const gl_detail::GlProgram& program, const ShaderPassState& state);
    void ApplyWrites(bool depth, bool color);
    // Call only after Use has returned true for the same program.
    void SetUniforms(const gl_detail::GlProgram& program, const GlDrawSources& sources);
    void BindTexture(const gl_detail::GlUniform& uniform, const ShaderValue* value,
                     const GlDrawSources& sources);
    // DrawUi passes the result on as the draw's main texture, where 0 means that "_MainTex" is
    // looked up like any other property.
    GLuint NamedImage(const std::string& name);
    void ReportOnce(const std::string& key, const std::string& message);
    static std::uint32_t PackColor(const Color& color);
};

}  // namespace engine
