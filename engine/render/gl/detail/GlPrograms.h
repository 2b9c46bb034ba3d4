#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Shader;

namespace gl_detail {

// Values the backend sets itself, found by name in every program.
enum class Builtin : std::uint8_t { None, ObjectToWorld, MatrixV, MatrixP, MatrixVP, CameraPosition };

// Where the vertex inputs of every program are bound.
enum AttributeLocation : GLuint { kPosition = 0, kNormal = 1, kTexCoord = 2, kColor = 3 };

struct GlUniform {
    GLint location = -1;
    GLenum type = 0;
    GLint size = 1;
    int propertyId = -1;
    Builtin builtin = Builtin::None;
    int unit = -1;             // texture unit of a sampler
    bool scaleOffset = false;  // "<texture>_ST": (1, 1, 0, 0) unless set
};

struct GlProgram {
    GLuint id = 0;
    std::vector<GlUniform> uniforms;
};

// The GPU programs of shader passes. A pass's source ("Shaders/....glsl" of the content) holds both
// stages; the loader puts before it the version line, the stage's define, a define per keyword of the
// variant and a #line that keeps the file's line numbers. One program per source and set of keywords
// that are on, made on first use and kept. A source that is missing or does not compile is reported
// once (file, line and compiler message) and draws with the magenta program
// ("Shaders/Hidden/Flat.glsl" with _MAGENTA; a program of id 0 when even that cannot be built).
class GlPrograms {
public:
    // `es`: sources are compiled as GLSL ES 3.00 (else GLSL 3.30 core).
    explicit GlPrograms(bool es);
    ~GlPrograms();
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;

    // The program of `shader`'s pass `passIndex` with those of its keywords that are on globally or in
    // the material.
    const GlProgram& Get(const Shader& shader, int passIndex, const std::set<int>& globalKeywords,
                         const std::set<int>& materialKeywords);
    // The program of a source file with the given keywords on.
    const GlProgram& ForSource(const std::string& path, const std::vector<std::string>& keywords);
    const GlProgram& Magenta();
    // Programs built so far (one per source and set of keywords, those that failed included).
    std::size_t Count() const { return _programs.size(); }

    // Compiles `source` (both stages) with the keywords on; the error text, empty when it compiled.
    std::string TryCompile(const std::string& path, const std::string& source,
                           const std::vector<std::string>& keywords, GlProgram& program);

private:
    struct PassKey {
        const Shader* shader;
        int pass;
        friend bool operator==(const PassKey&, const PassKey&) = default;
    };
    struct PassKeyHash {
        std::size_t operator()(const PassKey& key) const {
            return std::hash<const void*>()(key.shader) ^
                   (static_cast<std::size_t>(key.pass) * 0x9E3779B97F4A7C15u);
        }
    };
    struct PassEntry {
        std::string program;  // the source path, to notice a new shader at an old address
        std::vector<std::string> keywords;
        std::vector<int> keywordIds;
        std::unordered_map<std::uint32_t, const GlProgram*> variants;  // by the bits of the keywords on
    };

    const GlProgram& Build(const std::string& path, const std::vector<std::string>& keywords);

    bool _es;
    std::unordered_map<PassKey, PassEntry, PassKeyHash> _passes;
    std::unordered_map<std::string, std::unique_ptr<GlProgram>> _programs;  // by path and keywords
    std::set<std::string> _reported;
    std::unique_ptr<GlProgram> _magenta;
};

}  // namespace gl_detail
}  // namespace engine
