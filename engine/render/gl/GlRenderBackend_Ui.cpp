/*
 * Turns one UI draw list into indexed triangle draws over the frame. The list's vertices are
 * converted and streamed to the GPU once, then each command picks its texture, program and clip
 * rectangle and draws its own range of the shared indices. The backend's matrices are replaced for
 * the length of the pass, because SetUniforms reads them from there, and are put back at the end.
 */
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <set>

#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/detail/GlBackendState.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextures.h"

namespace engine {
namespace {

// The UI's own shaders: images, and glyphs whose coverage is the single channel of their page.
constexpr const char* kImageShader = "UI/Default";
constexpr const char* kCoverageShader = "UI/Text";

}  // namespace

void GlRenderBackend::Draw(const UiDrawList& drawList, UiTextures& textures) {
    _impl->DrawUi(drawList, textures);
}

void GlRenderBackend::Impl::DrawUi(const UiDrawList& drawList, UiTextures& uiTextures) {
    if (drawList.Commands().empty() || frame.color == 0) return;
    RenderAssets* assets = RenderAssets::TryCurrent();
    ShaderPtr imageShader = assets ? assets->FindShader(kImageShader) : nullptr;
    ShaderPtr coverageShader = assets ? assets->FindShader(kCoverageShader) : nullptr;
    // Both shaders are needed even when the list uses one kind of texture. Every early return
    // comes before the matrices are replaced, so none of them has anything to restore.
    if (!imageShader || !coverageShader || !system) return;

    // The UI is drawn over the frame in screen pixels, origin at the bottom-left.
    Bind(frame, nullptr);
    const float width = static_cast<float>(frame.descriptor.width);
    const float height = static_cast<float>(frame.descriptor.height);
    const Matrix4x4 saved[3] = {view, projection, viewProjection};
    view = Matrix4x4(1.0f);
    // With an identity view the product equals the projection. On a frame 1920 wide, x = 0 maps to
    // -1, 960 to 0 and 1920 to 1; the vertices' z of 0 lies inside the -1 to 1 depth range.
    projection = viewProjection = glm::ortho(0.0f, width, 0.0f, height, -1.0f, 1.0f);

    uiVertices.resize(drawList.Vertices().size());
    for (std::size_t i = 0; i < uiVertices.size(); ++i) {
        const UiDrawList::Vertex& v = drawList.Vertices()[i];
        uiVertices[i] = {Vector3(v.position, 0.0f), Vector3(0.0f, 0.0f, -1.0f), v.uv, v.color};
    }
    meshes->Stream(uiVertices, drawList.Indices());

    // With no depth test or depth writes, the order of the commands alone decides what covers
    // what.
    ShaderPassState state;
    state.blend = BlendMode::Alpha;
    state.cull = CullMode::Off;
    state.zTest = CompareFunction::Always;
    state.zWrite = false;
    bool scissor = false;
    for (const UiDrawList::Command& command : drawList.Commands()) {
        if (command.indexCount == 0) continue;
        UiTextures::Texture& texture = uiTextures.Get(command.texture);
        // A texture that carries pixels is a coverage page; one without is looked up by its name.
        const bool coverage = !texture.pixels.empty();
        const GLuint id = coverage ? textures->Coverage(command.texture, texture.width, texture.height,
                                                        texture.pixels.data(), texture.version)
                                   : NamedImage(texture.name);
        const Shader& shader = coverage ? *coverageShader : *imageShader;
        static const std::set<int> kCoverage{ShaderNames::KeywordId("_UI_COVERAGE")};
        static const std::set<int> kImage;
        const gl_detail::GlProgram& program =
            programs->Get(shader, 0, system->Globals().keywords, coverage ? kCoverage : kImage);
        // Skipping here is harmless to clipping: the flag below still matches the GL state for the
        // next command.
        if (!Use(program, state)) continue;
        SetUniforms(program, {nullptr, nullptr, Matrix4x4(1.0f), id});
        if (command.clipped != scissor) {
            scissor = command.clipped;
            if (scissor)
                glEnable(GL_SCISSOR_TEST);
            else
                glDisable(GL_SCISSOR_TEST);
        }
        if (scissor) {
            // Rounding outwards keeps partly covered edge pixels: x = 10.4 with width 20.2 ends at
            // 30.6, giving x = 10, right = 31 and a width of 21.
            const auto x = static_cast<GLint>(std::floor(command.clipRect.x));
            const auto y = static_cast<GLint>(std::floor(command.clipRect.y));
            const auto right = static_cast<GLint>(std::ceil(command.clipRect.x + command.clipRect.width));
            const auto top = static_cast<GLint>(std::ceil(command.clipRect.y + command.clipRect.height));
            // glScissor rejects negative sizes, so an inverted rectangle becomes an empty one that
            // lets nothing through.
            glScissor(x, y, std::max(0, right - x), std::max(0, top - y));
        }
        meshes->BindStream();
        // GL wants a byte offset into the index buffer: a first index of 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(command.firstIndex) *
                                                     sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    // A scissor left on would also crop later draws and clears.
    if (scissor) glDisable(GL_SCISSOR_TEST);
    view = saved[0];
    projection = saved[1];
    viewProjection = saved[2];
}

}  // namespace engine
