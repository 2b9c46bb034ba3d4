/*
 * Fills a program's uniforms and texture units for one draw. SetUniforms walks the program's
 * uniform list: built-in matrices and the camera position come from the backend's state, and the
 * rest are looked up by property id and converted to the type the shader declares. Samplers go on
 * to BindTexture, which turns a value into a GL texture name and falls back to a white texture.
 * The program must already be in use, since glUniform calls write to the current one.
 */
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/render/gl/detail/GlBackendState.h"

namespace engine {
namespace {

using gl_detail::Builtin;
using gl_detail::GlUniform;

// The value of a property for one draw: the property block, then the material, then its shader's
// defaults, then the globals.
const ShaderValue* Lookup(int id, const GlDrawSources& sources, const ShaderGlobals& globals) {
    // Block and material may both be null, as they are for UI draws. The first source holding the
    // id wins whatever type it holds: a value of an unsuitable type is not passed over for a later
    // source.
    if (sources.block) {
        if (const ShaderValue* value = sources.block->Find(id)) return value;
    }
    if (sources.material) {
        if (const ShaderValue* value = sources.material->Values().Find(id)) return value;
        if (const ShaderPtr& shader = sources.material->GetShader()) {
            if (const ShaderValue* value = shader->Defaults().Find(id)) return value;
        }
    }
    return globals.values.Find(id);
}

// Integers are widened, so 3 gives 3.0; a missing value, vector, matrix or texture gives 0.
float AsFloat(const ShaderValue* value) {
    if (!value) return 0;
    if (auto* f = std::get_if<float>(value)) return *f;
    if (auto* i = std::get_if<std::int32_t>(value)) return static_cast<float>(*i);
    return 0;
}

// A scalar is spread over all four components, so 0.5 gives (0.5, 0.5, 0.5, 0.5), and an array
// gives its first element.
Vector4 AsVector(const ShaderValue* value) {
    if (!value) return Vector4(0.0f);
    if (auto* v = std::get_if<Vector4>(value)) return *v;
    if (auto* a = std::get_if<std::vector<Vector4>>(value)) return a->empty() ? Vector4(0.0f) : a->front();
    return Vector4(AsFloat(value));
}

}  // namespace

// Uniforms keep their values in the program between draws, so a property with no value is still
// written, as zero, identity or another fallback; otherwise the previous draw's value would show
// through. The render system must be attached, as its globals are read without a check.
void GlRenderBackend::Impl::SetUniforms(const gl_detail::GlProgram& program, const GlDrawSources& sources) {
    const ShaderGlobals& globals = system->Globals();
    for (const GlUniform& uniform : program.uniforms) {
        switch (uniform.builtin) {
            case Builtin::ObjectToWorld:
                // GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
                glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(sources.model));
                continue;
            case Builtin::MatrixV:
                glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(view));
                continue;
            case Builtin::MatrixP:
                glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(projection));
                continue;
            case Builtin::MatrixVP:
                glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(viewProjection));
                continue;
            case Builtin::CameraPosition:
                glUniform4fv(uniform.location, 1, glm::value_ptr(cameraPosition));
                continue;
            // This break leaves only the switch and goes on to the property lookup, while the
            // built-in cases continue with the next uniform.
            case Builtin::None:
                break;
        }
        const ShaderValue* value = Lookup(uniform.propertyId, sources, globals);
        // A unit of zero or more marks a sampler; other uniforms carry a negative one.
        if (uniform.unit >= 0) {
            BindTexture(uniform, value, sources);
            continue;
        }
        switch (uniform.type) {
            case GL_FLOAT:
                if (uniform.size > 1) break;
                glUniform1f(uniform.location, AsFloat(value));
                break;
            case GL_INT:
            case GL_BOOL: {
                GLint number = 0;
                if (value) {
                    // An integer is passed directly because a float cannot hold every value above
                    // 16777216. A float value is cut towards zero, so 2.9 becomes 2.
                    if (auto* i = std::get_if<std::int32_t>(value))
                        number = *i;
                    else
                        number = static_cast<GLint>(AsFloat(value));
                }
                glUniform1i(uniform.location, number);
                break;
            }
            case GL_FLOAT_VEC2:
                // The converted vector has four floats, of which GL reads the first two here and
                // the first three in the next case.
                glUniform2fv(uniform.location, 1, glm::value_ptr(AsVector(value)));
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(uniform.location, 1, glm::value_ptr(AsVector(value)));
                break;
            case GL_FLOAT_VEC4:
                if (uniform.size > 1) {
                    // An array takes as many vectors as it has room for; the rest are zero.
                    uniformScratch.assign(static_cast<std::size_t>(uniform.size) * 4, 0.0f);
                    if (auto* array = value ? std::get_if<std::vector<Vector4>>(value) : nullptr) {
                        // With room for 4 vectors and 2 supplied, the scratch holds 16 floats: 8
                        // copied, 8 zero. A longer array is cut to the room, and a value that is
                        // not an array leaves everything zero.
                        const std::size_t count =
                            std::min(array->size(), static_cast<std::size_t>(uniform.size));
                        for (std::size_t i = 0; i < count; ++i)
                            std::copy_n(glm::value_ptr((*array)[i]), 4, uniformScratch.data() + i * 4);
                    }
                    glUniform4fv(uniform.location, uniform.size, uniformScratch.data());
                } else {
                    // A scale of one and an offset of zero leave texture coordinates unchanged,
                    // where the usual zero would collapse them to a single point.
                    const Vector4 vector =
                        !value && uniform.scaleOffset ? Vector4(1, 1, 0, 0) : AsVector(value);
                    glUniform4fv(uniform.location, 1, glm::value_ptr(vector));
                }
                break;
            case GL_FLOAT_MAT4: {
                // A missing value, or one that is not a matrix, gives the identity.
                Matrix4x4 matrix(1.0f);
                if (auto* m = value ? std::get_if<Matrix4x4>(value) : nullptr) matrix = *m;
                glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(matrix));
                break;
            }
            default:
                break;
        }
    }
}

// Works in three steps: choose a texture name or a render target, turn a target into a name the
// sampler can read, then bind it. A name still 0 at the end becomes white.
void GlRenderBackend::Impl::BindTexture(const GlUniform& uniform, const ShaderValue* value,
                                        const GlDrawSources& sources) {
    const bool multisampled = uniform.type == GL_SAMPLER_2D_MULTISAMPLE;
    GLuint id = 0;
    gl_detail::GlTarget* target = nullptr;
    // The draw's own texture wins over block, material and globals.
    if (sources.mainTexture != 0 && uniform.propertyId == Material::MainTextureId()) {
        id = sources.mainTexture;
    } else {
        RenderTargetIdentifier texture;
        if (auto* identifier = value ? std::get_if<RenderTargetIdentifier>(value) : nullptr)
            texture = *identifier;
        // Temporary targets are seen by shaders under their names.
        if (texture.kind == RenderTargetIdentifier::Kind::None && system->TemporaryTarget(uniform.propertyId))
            texture = RenderTargetIdentifier(uniform.propertyId);
        if (texture.kind == RenderTargetIdentifier::Kind::Texture) {
            // This kind covers both images and other textures; the ones that are not a Texture2D
            // are looked up as render targets.
            if (auto* image = dynamic_cast<const Texture2D*>(texture.texture.get()))
                id = textures->ImageAsset(*image, system->GlobalTextureMipmapLimit());
            else
                target = TargetOf(texture);
        } else if (texture.kind != RenderTargetIdentifier::Kind::None) {
            target = TargetOf(texture);
        }
    }
    if (target) {
        // The sampler's type and the texture's must agree in GL. A multisample sampler therefore
        // takes only a multisampled target, and a plain sampler given a target kept for
        // multisampled binding gets white.
        if (multisampled)
            id = target->Multisampled() ? target->color : 0;
        else if (!(target->Multisampled() && target->descriptor.bindMS))
            id = textures->Sampled(*target);
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.unit));
    if (multisampled) {
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, id != 0 ? id : textures->WhiteMultisample());
    } else {
        glBindTexture(GL_TEXTURE_2D, id != 0 ? id : textures->White());
    }
    // Leaves unit 0 active for code that binds textures without choosing a unit.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
