/*
 * Carries out render commands with OpenGL. Execute hands each command to the Run overload for its
 * type; those choose a target, clear it or draw, and material draws pass through Prepare, which
 * selects a program, applies the pass's state and sets uniforms. BeginFrame readies an off-screen
 * frame that cameras without a target of their own draw into, and ReadFrame or Present takes the
 * picture from it. The current program, blend, cull, depth and write-mask settings are remembered
 * to skip repeated GL calls, so changes to them have to go through Use and ApplyWrites.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <set>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/gl/detail/GlBackendState.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

using gl_detail::GlTarget;

// Needs a current GL context. Versions compare as major times ten plus minor: desktop 3.1 gives 31
// and is refused against 33, while ES 3.0 gives 30 and passes. The check comes before Start, so a
// refused context has had nothing created in it.
GlRenderBackend::GlRenderBackend(GlBackendOptions options) : _impl(std::make_unique<Impl>()) {
    const int version = epoxy_gl_version();
    const bool es = !epoxy_is_desktop_gl();
    const int needed = es ? 30 : 33;
    if (version < needed) {
        const char* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        throw InvalidOperationException(std::string("OpenGL ") + (es ? "ES 3.0" : "3.3") +
                                        " is needed; the context offers OpenGL " + (text ? text : "none"));
    }
    _impl->Start(std::move(options), es);
}

// Defaulted here, where Impl is a complete type, as the owning pointer needs in order to delete
// it.
GlRenderBackend::~GlRenderBackend() = default;

// Keeps a plain pointer without owning the system, which must outlive its use here. Prepare reads
// the global keywords through it, so this has to be called before the first draw with a material.
void GlRenderBackend::Attach(RenderSystem& system) {
    _impl->system = &system;
}

void GlRenderBackend::BeginFrame(Vector2Int screenSize) {
    _impl->BeginFrame(screenSize);
}

// The compiler picks the overload, so a new kind of command needs its own Run before this builds.
void GlRenderBackend::Execute(const RenderCommand& command) {
    std::visit([this](const auto& c) { _impl->Run(c); }, command);
}

void GlRenderBackend::EndFrame() {
    // The index buffer binding is part of the vertex array, so leaving the last mesh's array bound
    // would let later buffer bindings change that mesh.
    glBindVertexArray(0);
}

int GlRenderBackend::MaxSamples() const {
    return _impl->maxSamples;
}

void GlRenderBackend::UploadMesh(const Mesh& mesh) {
    _impl->meshes->Upload(mesh);
}

bool GlRenderBackend::ReadFrame(Bitmap& image) {
    return _impl->ReadFrame(image);
}

void GlRenderBackend::Present() {
    _impl->Present();
}

// Blocks until the GPU has completed everything issued so far.
void GlRenderBackend::Finish() {
    glFinish();
}

const std::string& GlRenderBackend::RendererName() const {
    return _impl->rendererName;
}

const GlRenderBackend::FrameStats& GlRenderBackend::LastFrame() const {
    return _impl->stats;
}

std::size_t GlRenderBackend::ProgramCount() const {
    return _impl->programs->Count();
}

// --- Impl

void GlRenderBackend::Impl::Start(GlBackendOptions options, bool es) {
    windowSize = std::move(options.windowSize);
    // GL may answer null, from which a string cannot be built.
    if (const GLubyte* text = glGetString(GL_RENDERER)) rendererName = reinterpret_cast<const char*>(text);
    GLint samples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    // A driver offering 16 samples is held to 8, and an answer of 0 becomes 1.
    maxSamples = std::clamp(static_cast<int>(samples), 1, 8);
    programs = std::make_unique<gl_detail::GlPrograms>(es);
    textures = std::make_unique<gl_detail::GlTextures>();
    meshes = std::make_unique<gl_detail::GlMeshes>();
    // The world is left-handed and the view does not mirror it: front faces wind clockwise.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    Log::Info("OpenGL renderer: " + rendererName + " (" + std::to_string(maxSamples) + " samples at most)");
}

// The frame is released through textures, so it goes before textures is reset. The pointer is null
// if Start did not get as far as making it.
GlRenderBackend::Impl::~Impl() {
    if (frame.color != 0 && textures) textures->Free(frame);
    meshes.reset();
    textures.reset();
    programs.reset();
}

void GlRenderBackend::Impl::BeginFrame(Vector2Int size) {
    ++frameNumber;
    stats = {};
    // A window without area, such as a minimised one, still gets a frame of 1 by 1.
    size = glm::max(size, Vector2Int(1));
    // The storage is kept from frame to frame and made again only when the size changes.
    if (frame.color == 0 || frame.descriptor.width != size.x || frame.descriptor.height != size.y) {
        if (frame.color != 0) textures->Free(frame);
        textures->Make(frame, RenderTextureDescriptor(size.x, size.y, RenderTextureFormat::ARGB32, 24),
                       FilterMode::Bilinear);
    }
    cameraTarget = &frame;
    // Identity matrices stand in until the first SetupCamera of the frame.
    view = projection = viewProjection = Matrix4x4(1.0f);
    cameraPosition = Vector4(0, 0, 0, 1);
    Bind(frame, nullptr);
    // glClear obeys the write masks. If the previous frame ended with a pass that does not write
    // depth, the old depth would survive the clear without this.
    ApplyWrites(true, true);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Remembers both targets so that Drawn can mark them after each draw. They are marked here as
// well, because a clear changes a target without going through Drawn.
void GlRenderBackend::Impl::Bind(GlTarget& color, GlTarget* depth) {
    glBindFramebuffer(GL_FRAMEBUFFER, textures->Framebuffer(color, depth));
    drawColor = &color;
    drawDepth = depth;
    // Every change of target draws over the whole target.
    glViewport(0, 0, color.descriptor.width, color.descriptor.height);
    color.dirty = true;
    if (depth) depth->dirty = true;
}

// Gives null for whatever cannot be drawn into: an unknown temporary, an image asset, or no target
// at all. CameraTarget follows the latest SetupCamera, or is the frame before any.
GlTarget* GlRenderBackend::Impl::TargetOf(const RenderTargetIdentifier& id) {
    switch (id.kind) {
        case RenderTargetIdentifier::Kind::CameraTarget:
            return cameraTarget;
        case RenderTargetIdentifier::Kind::Temporary: {
            const RenderTexture* texture = system ? system->TemporaryTarget(id.nameId) : nullptr;
            return texture ? &textures->Target(*texture) : nullptr;
        }
        case RenderTargetIdentifier::Kind::Texture:
            // Among textures only a RenderTexture has a target behind it; the cast also gives null
            // for a null pointer.
            if (auto* texture = dynamic_cast<const RenderTexture*>(id.texture.get()))
                return &textures->Target(*texture);
            return nullptr;
        default:
            return nullptr;
    }
}

void GlRenderBackend::Impl::Run(const render_commands::SetupCamera& c) {
    view = c.view;
    projection = c.projection;
    viewProjection = projection * view;
    // The last column of the inverse view is the camera's place in the world. A view that only
    // shifts z by -5 has the inverse column (0, 0, 5, 1).
    cameraPosition = glm::inverse(view)[3];
    cameraTarget = c.target ? &textures->Target(*c.target) : &frame;
    Bind(*cameraTarget, nullptr);
    // Comes after Bind, which sets the viewport to the whole target; the camera's own pixel size
    // has to replace that.
    glViewport(0, 0, std::max(1, c.pixelWidth), std::max(1, c.pixelHeight));
}

void GlRenderBackend::Impl::Run(const render_commands::ClearRenderTarget& c) {
    GLbitfield mask = 0;
    if (c.clearColor) {
        mask |= GL_COLOR_BUFFER_BIT;
        glClearColor(c.color.r, c.color.g, c.color.b, c.color.a);
    }
    if (c.clearDepth) {
        mask |= GL_DEPTH_BUFFER_BIT;
        glClearDepth(c.depth);
    }
    // Masks left by the last draw would limit the clear, so both kinds of write are turned on
    // first.
    ApplyWrites(true, true);
    if (mask != 0) glClear(mask);
}

void GlRenderBackend::Impl::Run(const render_commands::SetRenderTarget& c) {
    GlTarget* color = TargetOf(c.color);
    // With no such colour target the previous one stays bound, and the message is logged once per
    // target description, not every frame.
    if (!color) {
        ReportOnce("target:" + Describe(RenderCommand(c)),
                   "Cannot draw into '" + Describe(RenderCommand(c)) + "': no such target");
        return;
    }
    GlTarget* depth = c.depth.kind == RenderTargetIdentifier::Kind::None ? nullptr : TargetOf(c.depth);
    Bind(*color, depth);
}

// Target is called only for the storage it makes; its result is not used. A number the system does
// not know is passed over.
void GlRenderBackend::Impl::Run(const render_commands::GetTemporaryRT& c) {
    // Storage now rather than at the first draw.
    if (const RenderTexture* texture = system ? system->TemporaryTarget(c.nameId) : nullptr)
        textures->Target(*texture);
}

// On false nothing may be drawn, as the previous draw's program or uniforms could still be in
// place. The variant depends on both the global and the material's keywords. Use comes before
// SetUniforms because GL sets uniforms on the program in use.
bool GlRenderBackend::Impl::Prepare(const Material* material, int passIndex, const GlDrawSources& sources) {
    if (!material || !material->GetShader() || passIndex < 0 || passIndex >= material->PassCount())
        return false;
    const Shader& shader = *material->GetShader();
    const gl_detail::GlProgram& program =
        programs->Get(shader, passIndex, system->Globals().keywords, material->Keywords());
    if (!Use(program, shader.Passes()[static_cast<std::size_t>(passIndex)].state)) return false;
    SetUniforms(program, sources);
    return true;
}

// Draws without vertex buffers, so the shader has to work out its vertices from their numbers. A
// null material draws nothing; a material that has lost its shader takes the magenta path.
void GlRenderBackend::Impl::Run(const render_commands::DrawProcedural& c) {
    if (c.material && !c.material->GetShader()) {
        // A full-screen pass whose shader is missing shows as magenta rather than leaving its target
        // undefined.
        ShaderPassState state;
        // No culling, no depth rejection and no depth writes, so that the magenta covers the
        // target whatever its depth holds and leaves that depth alone.
        state.cull = CullMode::Off;
        state.zTest = CompareFunction::Always;
        state.zWrite = false;
        if (!Use(programs->ForSource("Shaders/Hidden/Flat.glsl", {"_MAGENTA", "_FULL_SCREEN"}), state))
            return;
    } else if (!Prepare(c.material.get(), c.pass, {nullptr, c.material.get(), c.matrix, 0})) {
        return;
    }
    // A core profile refuses to draw with no vertex array bound, even when no attribute is read.
    glBindVertexArray(meshes->EmptyVertexArray());
    const GLenum mode = c.topology == MeshTopology::Lines    ? GL_LINES
                        : c.topology == MeshTopology::Points ? GL_POINTS
                                                             : GL_TRIANGLES;
    // An instance count of 0 or less draws one instance.
    glDrawArraysInstanced(mode, 0, c.vertexCount, std::max(1, c.instanceCount));
    ++stats.drawCalls;
    Drawn();
}

void GlRenderBackend::Impl::Run(const render_commands::DrawMesh& c) {
    if (!c.mesh) return;
    DrawWith(c.material.get(), c.pass, nullptr, *c.mesh, c.submesh, c.matrix, 0);
}

// Tries the static batch, then the renderer's own mesh, then a sprite; a renderer with none of
// these draws nothing. The batch comes first because its vertices are already in the root's space,
// and the member's own transform would move them a second time.
void GlRenderBackend::Impl::Run(const render_commands::DrawRenderer& c) {
    Renderer* renderer = c.renderer.Get();
    // The renderer may have gone since the command was recorded.
    if (!renderer) return;
    const ShaderProperties* block = renderer->HasPropertyBlock() ? &renderer->PropertyBlock() : nullptr;
    if (c.batchMesh) {
        const auto& batch = renderer->GetStaticBatch();
        const Transform* root = batch ? batch->root.Get() : nullptr;
        // A static batch is one mesh placed in its root's space.
        DrawWith(c.material.get(), c.pass, block, *c.batchMesh, 0,
                 root ? root->LocalToWorldMatrix() : Matrix4x4(1.0f), 0);
        return;
    }
    if (const Mesh* mesh = renderer->DrawnMesh()) {
        DrawWith(c.material.get(), c.pass, block, *mesh, c.submesh,
                 renderer->GetTransform().LocalToWorldMatrix(), 0);
        return;
    }
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer)) DrawSprite(c, *sprite, block);
}

// Builds the quad anew for each draw in vectors that are reused, so their storage is kept between
// sprites. A sprite whose shape is unknown or has no area is skipped.
void GlRenderBackend::Impl::DrawSprite(const render_commands::DrawRenderer& c, SpriteRenderer& sprite,
                                       const ShaderProperties* block) {
    const std::optional<SpriteShape>& shape = sprite.Shape();
    if (!shape || shape->size.x <= 0 || shape->size.y <= 0) return;
    // The pivot lands on the object's origin. Size (2, 1) with pivot (0.5, 0) spans (-1, 0) to (1,
    // 1).
    const Vector2 min = -shape->pivot * shape->size;
    const Vector2 max = min + shape->size;
    Rect uv = shape->uv;
    // Flipping swaps the texture edges and leaves the corners alone, so the pivot, bounds and
    // winding do not change. A rectangle with x = 0.25 and width 0.5 becomes x = 0.75 and width
    // -0.5. The second flip starts from the first one's result, so both can apply.
    if (sprite.FlipX()) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (sprite.FlipY()) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    const std::uint32_t color = PackColor(sprite.GetColor());
    const Vector3 normal(0, 0, -1);
    spriteVertices.assign({{{min.x, min.y, 0}, normal, {uv.x, uv.y}, color},
                           {{min.x, max.y, 0}, normal, {uv.x, uv.y + uv.height}, color},
                           {{max.x, max.y, 0}, normal, {uv.x + uv.width, uv.y + uv.height}, color},
                           {{max.x, min.y, 0}, normal, {uv.x + uv.width, uv.y}, color}});
    // Bottom-left, top-left, top-right, then bottom-right: clockwise seen from the -Z side, which
    // matches the normal and the front face set in Start.
    spriteIndices.assign({0, 1, 2, 0, 2, 3});
    const GLuint texture = NamedImage(shape->texture);
    if (!Prepare(c.material.get(), c.pass,
                 {block, c.material.get(), sprite.GetTransform().LocalToWorldMatrix(), texture}))
        return;
    // Left until Prepare has succeeded, so nothing is uploaded for a draw that is dropped. The
    // draw below relies on the streamed vertex array being bound; its null pointer means offset 0
    // in the index buffer.
    meshes->Stream(spriteVertices, spriteIndices);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    Drawn();
}

void GlRenderBackend::Impl::DrawWith(const Material* material, int passIndex, const ShaderProperties* block,
                                     const Mesh& mesh, int submesh, const Matrix4x4& model,
                                     GLuint mainTexture) {
    const gl_detail::GlMesh* copy = meshes->Get(mesh);
    // The range is checked against the GPU copy's submeshes, the same list the draw reads.
    if (!copy || submesh < 0 || submesh >= static_cast<int>(copy->subMeshes.size())) return;
    if (!Prepare(material, passIndex, {block, material, model, mainTexture})) return;
    const SubMeshDescriptor& range = copy->subMeshes[static_cast<std::size_t>(submesh)];
    glBindVertexArray(copy->vertexArray);
    // GL takes the start as a byte offset in the bound index buffer: index 36 is byte 144.
    glDrawElements(
        GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.indexStart) * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    Drawn();
}

// Repeats the marks made by Bind, since a flag cleared between two draws into the same target must
// be set again by the second.
void GlRenderBackend::Impl::Drawn() {
    if (drawColor) drawColor->dirty = true;
    if (drawDepth) drawDepth->dirty = true;
}

// Sends only what differs from the last draw; until stateKnown is set, everything is sent. An id
// of 0 means there is no usable program, and the state is then left as it was.
bool GlRenderBackend::Impl::Use(const gl_detail::GlProgram& program, const ShaderPassState& state) {
    if (program.id == 0) return false;
    if (currentProgram != program.id) {
        glUseProgram(program.id);
        currentProgram = program.id;
        ++stats.programs;
    }
    if (!stateKnown || state.blend != appliedState.blend) {
        switch (state.blend) {
            case BlendMode::Off:
                glDisable(GL_BLEND);
                break;
            case BlendMode::Alpha:
                glEnable(GL_BLEND);
                // Alpha has its own factors so that coverage adds up. Drawing alpha 0.5 over an
                // opaque pixel gives 0.5 + 1 * 0.5 = 1; with the colour factors it would drop to
                // 0.75.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Premultiplied:
                glEnable(GL_BLEND);
                // The source colour already contains its alpha, so it is added in full.
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                glBlendFunc(GL_ONE, GL_ONE);
                break;
        }
    }
    if (!stateKnown || state.cull != appliedState.cull) {
        if (state.cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
        }
    }
    if (!stateKnown || state.zTest != appliedState.zTest) {
        // Indexed by the value of CompareFunction, so the entries must follow the order of its
        // enumerators, and a new enumerator needs an entry.
        static constexpr GLenum kFunctions[] = {GL_LEQUAL, GL_LESS,    GL_EQUAL,
                                                GL_GEQUAL, GL_GREATER, GL_ALWAYS};
        // The test stays on even for Always: without it nothing writes depth.
        glDepthFunc(kFunctions[static_cast<int>(state.zTest)]);
    }
    // Copied one by one, without the two write flags: ApplyWrites still has to compare those with
    // the old values, and copying the whole state would make it skip the GL calls.
    appliedState.blend = state.blend;
    appliedState.cull = state.cull;
    appliedState.zTest = state.zTest;
    stateKnown = true;
    ApplyWrites(state.zWrite, state.colorWrite);
    return true;
}

// Both the clears and Use come through here, so the remembered masks stay in step with GL. The
// first call sends both masks whatever was remembered.
void GlRenderBackend::Impl::ApplyWrites(bool depth, bool color) {
    if (!writesKnown || depth != appliedState.zWrite) glDepthMask(depth ? GL_TRUE : GL_FALSE);
    if (!writesKnown || color != appliedState.colorWrite) {
        const GLboolean on = color ? GL_TRUE : GL_FALSE;
        glColorMask(on, on, on, on);
    }
    appliedState.zWrite = depth;
    appliedState.colorWrite = color;
    writesKnown = true;
}

void GlRenderBackend::Impl::ReportOnce(const std::string& key, const std::string& message) {
    // The insertion succeeds only the first time a key is seen.
    if (reported.insert(key).second) Log::Error(message);
}

// Red goes in the lowest byte and alpha in the highest; (1, 0.5, 0, 1) packs to 0xFF0080FF. The
// clamp keeps a bright channel from spilling into the next one, and adding 0.5 rounds to the
// nearest step.
std::uint32_t GlRenderBackend::Impl::PackColor(const Color& color) {
    auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | channel(color.a) << 24;
}

// Goes from a name to a GL texture, trying render textures first, then assets loaded here earlier,
// then uploads known by name, and the content last. The order matters when names coincide: a
// render texture hides an image of the same name.
GLuint GlRenderBackend::Impl::NamedImage(const std::string& name) {
    if (name.empty()) return textures->White();
    RenderAssets* assets = RenderAssets::TryCurrent();
    if (assets) {
        if (RenderTexturePtr target = assets->FindRenderTexture(name))
            return textures->Sampled(textures->Target(*target));
    }
    // The mipmap limit is read on each call, so the asset is requested with the present limit
    // rather than the one it was loaded under.
    if (auto it = namedTextures.find(name); it != namedTextures.end())
        return textures->ImageAsset(*it->second, system ? system->GlobalTextureMipmapLimit() : 0);
    if (const GLuint known = textures->Find(name); known != 0) return known;
    // A content path ("Sprites/Icons.png"), else an image asset's name ("Ring" for Textures/Ring.png).
    AssetRegistry* registry = AssetRegistry::TryCurrent();
    if (registry && registry->Exists(name)) {
        try {
            const Bitmap image = Bitmap::Decode(registry->ReadText(name).value_or(std::string()));
            return textures->Upload(name, &image, FilterMode::Bilinear, TextureWrapMode::Clamp);
        } catch (const Exception& e) {
            textures->Report(name, "Texture '" + name + "': " + e.what());
        }
    } else if (assets && registry && registry->Exists("Textures/" + name + ".png")) {
        try {
            Texture2DPtr texture = assets->LoadTexture(name);
            // The map shares ownership, which keeps the asset alive, and later calls for the name
            // end at the lookup above.
            namedTextures.emplace(name, texture);
            return textures->ImageAsset(*texture, system ? system->GlobalTextureMipmapLimit() : 0);
        } catch (const Exception& e) {
            textures->Report(name, "Texture '" + name + "': " + e.what());
        }
    } else {
        textures->Report(name, "Texture '" + name + "' not found");
    }
    return textures->Upload(name, nullptr, FilterMode::Point, TextureWrapMode::Repeat);
}

// Gives false until the first BeginFrame has made the frame. Rows arrive bottom first, as GL
// orders them.
bool GlRenderBackend::Impl::ReadFrame(Bitmap& image) {
    if (frame.color == 0) return false;
    image.width = frame.descriptor.width;
    image.height = frame.descriptor.height;
    // Widened before multiplying, so that a large frame does not overflow int.
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, textures->Framebuffer(frame, nullptr));
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // Rows are written with no padding between them, which is how the buffer above is sized.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Blending may leave alpha below 1 in the frame; the picture handed out is opaque.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return true;
}

// Does nothing without a window size function or before the first frame.
void GlRenderBackend::Impl::Present() {
    if (!windowSize || frame.color == 0) return;
    const Vector2Int window = windowSize();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, textures->Framebuffer(frame, nullptr));
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor rectangle would clip the blit as well.
    glDisable(GL_SCISSOR_TEST);
    // The frame at the resolution it was drawn at, scaled to the window.
    glBlitFramebuffer(0, 0, frame.descriptor.width, frame.descriptor.height, 0, 0, window.x, window.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The window's framebuffer is bound now and has no GlTarget, so Drawn must not mark the
    // earlier ones. The next Bind sets them again.
    drawColor = drawDepth = nullptr;
}

}  // namespace engine
