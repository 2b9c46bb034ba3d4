/*
 * Turns shader sources into linked GL programs and caches them on two levels. Get reduces a pass's
 * keywords that are on to a bit mask and looks in that pass's variants; on a miss Build looks up
 * the source path plus keywords, and compiles through TryCompile if that is new too. Failures are
 * cached as null entries that lead to the magenta program, so a broken source is not compiled
 * again at each draw. Compiling also lists the uniforms, with samplers already given their texture
 * units.
 */
#include "engine/render/gl/detail/GlPrograms.h"

#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderNames.h"
#include "engine/scene/AssetRegistry.h"

namespace engine::gl_detail {
namespace {

constexpr const char* kMagentaSource = "Shaders/Hidden/Flat.glsl";

Builtin BuiltinOf(std::string_view name) {
    if (name == "_ObjectToWorld") return Builtin::ObjectToWorld;
    if (name == "_MatrixV") return Builtin::MatrixV;
    if (name == "_MatrixP") return Builtin::MatrixP;
    if (name == "_MatrixVP") return Builtin::MatrixVP;
    if (name == "_WorldSpaceCameraPos") return Builtin::CameraPosition;
    return Builtin::None;
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_MULTISAMPLE || type == GL_SAMPLER_2D_SHADOW;
}

// The version directive has to precede everything but comments and blank space, so this text goes
// first and a source must not carry its own. The stage define lets one source hold both stages.
std::string Prelude(bool es, const char* stage, const std::vector<std::string>& keywords) {
    std::string text =
        es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    text += "#define ";
    text += stage;
    text += "\n";
    for (const std::string& keyword : keywords) text += "#define " + keyword + "\n";
    // The file's own line numbers in the compiler's messages.
    text += "#line 1\n";
    return text;
}

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        if (program)
            glGetProgramInfoLog(object, length, nullptr, text.data());
        else
            glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

// "0:12(5): error: ..." (Mesa) or "ERROR: 0:12: ..." becomes "<path>:12: error: ...", first line only.
std::string Located(const std::string& path, const char* stage, const std::string& log) {
    std::string_view line = log;
    if (const std::size_t end = line.find('\n'); end != std::string_view::npos) line = line.substr(0, end);
    std::string_view rest = line;
    if (rest.starts_with("ERROR: ")) rest.remove_prefix(7);
    // With "0:12(5): error: x" the colon is at 1, the digits give 12, and the text after the next
    // colon is "error: x". A line without such a number is returned whole behind the path.
    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos && colon <= 2) {
        std::string_view after = rest.substr(colon + 1);
        std::size_t digits = 0;
        while (digits < after.size() && after[digits] >= '0' && after[digits] <= '9') ++digits;
        if (digits > 0) {
            std::string_view number = after.substr(0, digits);
            std::size_t message = after.find(':', digits);
            std::string_view text =
                message == std::string_view::npos ? after.substr(digits) : after.substr(message + 1);
            while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
            return path + ":" + std::string(number) + ": " + std::string(text) + " (" + stage + " stage)";
        }
    }
    return path + ": " + std::string(line) + " (" + stage + " stage)";
}

}  // namespace

GlPrograms::GlPrograms(bool es) : _es(es) {}

GlPrograms::~GlPrograms() {
    for (auto& [key, program] : _programs) {
        if (program && program->id != 0) glDeleteProgram(program->id);
    }
    if (_magenta && _magenta->id != 0) glDeleteProgram(_magenta->id);
}

std::string GlPrograms::TryCompile(const std::string& path, const std::string& source,
                                   const std::vector<std::string>& keywords, GlProgram& program) {
    GLuint stages[2] = {0, 0};
    const GLenum kinds[2] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER};
    const char* names[2] = {"VERTEX", "FRAGMENT"};
    std::string error;
    // A vertex stage that fails ends the loop, so stages[1] stays 0 and only the first error is
    // returned.
    for (int i = 0; i < 2 && error.empty(); ++i) {
        const std::string prelude = Prelude(_es, names[i], keywords);
        const char* parts[2] = {prelude.c_str(), source.c_str()};
        stages[i] = glCreateShader(kinds[i]);
        glShaderSource(stages[i], 2, parts, nullptr);
        glCompileShader(stages[i]);
        GLint ok = 0;
        glGetShaderiv(stages[i], GL_COMPILE_STATUS, &ok);
        if (!ok) error = Located(path, i == 0 ? "vertex" : "fragment", InfoLog(stages[i], false));
    }
    GLuint id = 0;
    if (error.empty()) {
        id = glCreateProgram();
        glAttachShader(id, stages[0]);
        glAttachShader(id, stages[1]);
        // Locations take effect at link time, so they are set before glLinkProgram. They match the
        // ones GlMeshes describes, which lets one vertex array serve different programs.
        glBindAttribLocation(id, kPosition, "a_Position");
        glBindAttribLocation(id, kNormal, "a_Normal");
        glBindAttribLocation(id, kTexCoord, "a_TexCoord");
        glBindAttribLocation(id, kColor, "a_Color");
        glLinkProgram(id);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            error = path + ": the stages do not link: " + InfoLog(id, true);
            glDeleteProgram(id);
            id = 0;
        }
    }
    // Shaders still attached to a program are only marked here and go away with it.
    for (GLuint stage : stages) {
        if (stage != 0) glDeleteShader(stage);
    }
    if (!error.empty()) return error;

    program.id = id;
    program.uniforms.clear();
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below writes to the program in use.
    glUseProgram(id);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei length = 0;
        GlUniform uniform;
        glGetActiveUniform(id, static_cast<GLuint>(i), sizeof name, &length, &uniform.size, &uniform.type,
                           name);
        std::string text(name, static_cast<std::size_t>(length));
        if (text.starts_with("gl_")) continue;
        // Arrays are listed by their first element: "u_Lights[0]" becomes "u_Lights", so the
        // property id is that of the plain name.
        if (text.ends_with("[0]")) text.resize(text.size() - 3);
        uniform.location = glGetUniformLocation(id, text.c_str());
        // Members of uniform blocks are active but have no location, so they cannot be set one by
        // one.
        if (uniform.location < 0) continue;
        uniform.builtin = BuiltinOf(text);
        uniform.scaleOffset = text.ends_with("_ST");
        uniform.propertyId = ShaderNames::PropertyId(text);
        if (IsSampler(uniform.type)) {
            // Samplers are numbered from 0 in the order GL lists them, and the number is stored in
            // the program once; drawing only has to bind textures to those units.
            uniform.unit = unit++;
            glUniform1i(uniform.location, uniform.unit);
        }
        program.uniforms.push_back(uniform);
    }
    glUseProgram(0);
    return {};
}

const GlProgram& GlPrograms::Magenta() {
    // The object is made before compiling, so a failure leaves it with id 0 and is neither tried
    // nor logged again.
    if (!_magenta) {
        // Without it, what cannot be built draws nothing.
        _magenta = std::make_unique<GlProgram>();
        std::optional<std::string> source;
        if (AssetRegistry* assets = AssetRegistry::TryCurrent()) source = assets->ReadText(kMagentaSource);
        const std::string error = source ? TryCompile(kMagentaSource, *source, {"_MAGENTA"}, *_magenta)
                                         : std::string(kMagentaSource) + ": no such shader source";
        if (!error.empty()) Log::Error(error);
    }
    return *_magenta;
}

const GlProgram& GlPrograms::Build(const std::string& path, const std::vector<std::string>& keywords) {
    // "Shaders/A.glsl" with FOO and BAR gives "Shaders/A.glsl FOO BAR". Order counts: the same
    // keywords the other way round would be a second program.
    std::string key = path;
    for (const std::string& keyword : keywords) key += " " + keyword;
    if (auto it = _programs.find(key); it != _programs.end()) return it->second ? *it->second : Magenta();
    std::optional<std::string> source;
    if (AssetRegistry* assets = AssetRegistry::TryCurrent()) source = assets->ReadText(path);
    auto program = std::make_unique<GlProgram>();
    std::string error;
    if (path.empty()) {
        error = "a shader pass names no source";
    } else if (!source) {
        error = path + ": no such shader source";
    } else {
        error = TryCompile(path, *source, keywords, *program);
    }
    if (!error.empty()) {
        // Reported by path, not by key: further variants of the same source fail silently, each
        // with its own null entry.
        if (_reported.insert(path).second) Log::Error(error + "; it draws magenta");
        _programs.emplace(std::move(key), nullptr);
        return Magenta();
    }
    // The map owns the programs through pointers and nothing erases them, so references and the
    // raw pointers in PassEntry stay valid while it grows.
    return *_programs.emplace(std::move(key), std::move(program)).first->second;
}

const GlProgram& GlPrograms::ForSource(const std::string& path, const std::vector<std::string>& keywords) {
    return Build(path, keywords);
}

const GlProgram& GlPrograms::Get(const Shader& shader, int passIndex, const std::set<int>& globalKeywords,
                                 const std::set<int>& materialKeywords) {
    const ShaderPass& pass = shader.Passes()[static_cast<std::size_t>(passIndex)];
    PassEntry& entry = _passes[PassKey{&shader, passIndex}];
    // A new entry is empty and so differs from a pass that names a source, which makes this the
    // first fill too. Resetting drops the variants of a shader that had this address before.
    if (entry.program != pass.program || entry.keywords != pass.keywords) {
        entry = PassEntry{pass.program, pass.keywords, {}, {}};
        for (const std::string& keyword : pass.keywords)
            entry.keywordIds.push_back(ShaderNames::KeywordId(keyword));
    }
    std::uint32_t mask = 0;
    // Bit i stands for the pass's keyword i: with A, B and C declared and A and C on, the mask is
    // 5. Keywords the pass does not declare have no effect, and the mask has room for the first
    // 32.
    for (std::size_t i = 0; i < entry.keywordIds.size() && i < 32; ++i) {
        const int id = entry.keywordIds[i];
        if (globalKeywords.contains(id) || materialKeywords.contains(id)) mask |= 1u << i;
    }
    if (auto it = entry.variants.find(mask); it != entry.variants.end()) return *it->second;
    std::vector<std::string> on;
    for (std::size_t i = 0; i < entry.keywords.size() && i < 32; ++i) {
        if (mask & (1u << i)) on.push_back(entry.keywords[i]);
    }
    const GlProgram& program = Build(pass.program, on);
    // A failed variant is stored as well, pointing at the magenta program.
    entry.variants.emplace(mask, &program);
    return program;
}

}  // namespace engine::gl_detail
