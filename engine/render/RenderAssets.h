#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// Shaders, materials, textures, render textures and meshes by name: built in, added by code, or read
// from the content the first time they are asked for, then shared.
//
// - Shaders: "Shaders/<name>.json" (the name may hold '/'):
//     {"renderQueue": 2000, "passes": [{"name": "Forward", "lightMode": "KovraOpaque"}],
//      "floats": {"_Fill": 0}, "colors": {"_Color": {"r": 1, "g": 1, "b": 1, "a": 1}}, "vectors": {}}
//   A pass may also name its GLSL source and the keywords it varies by, and set its state:
//     {"name": "Main", "lightMode": "KovraOpaque", "program": "Shaders/Kovra/Lit.glsl",
//      "keywords": ["_SHADOWS_ON"], "blend": "Alpha", "cull": "Front", "zTest": "Always",
//      "zWrite": false, "colorWrite": true}
//   Built in: "Standard" (queue 2000), "Sprites/Default", "Text/Default" and "UI/Default" (queue 3000,
//   blended), each with one untagged pass whose source is "Shaders/<name>.glsl"; "UI/Text", the UI's
//   source with _UI_COVERAGE (glyph pages).
// - Materials: "Materials/<name>.json":
//     {"shader": "Standard", "renderQueue": -1, "floats": {...}, "ints": {...}, "colors": {...},
//      "vectors": {...}, "textures": {"_MainTex": "Ring"}, "keywords": ["_EMISSION"]}
//   Built in: "Default-Material", "Sprites-Default", "Text-Default".
// - Textures: "Textures/<name>.png". Render textures: "RenderTextures/<name>.json" (the fields of
//   RenderTextureDescriptor). Meshes: "Quad", "Plane", "Cube", "Sphere", or "Meshes/<name>.gltf",
//   ".glb" or ".obj" (asked for in that order).
// Load* throws KeyNotFoundException ("Material 'X' not found") for a name that is nowhere, and
// FormatException naming the document and the problem for a broken one; the *OrStandIn forms, which
// documents use for their meshes and textures, never stop a load. Main thread only.
class RenderAssets {
public:
    RenderAssets();
    RenderAssets(const RenderAssets&) = delete;
    RenderAssets& operator=(const RenderAssets&) = delete;

    // The assets of the current render system; throws InvalidOperationException when none exists.
    static RenderAssets& Current();
    static RenderAssets* TryCurrent();

    ShaderPtr FindShader(std::string_view name);
    // A shader from the text of its document (`path` names it in errors), kept nowhere. Throws
    // FormatException.
    static ShaderPtr ShaderFromDocument(std::string name, std::string_view text, std::string_view path);
    // A material from the text of its document, with its shader and textures found as FindShader and
    // LoadTextureOrStandIn find them; the material itself is kept nowhere. Throws FormatException.
    MaterialPtr MaterialFromDocument(std::string name, std::string_view text, std::string_view path);
    void AddShader(ShaderPtr shader);
    MaterialPtr LoadMaterial(std::string_view name);
    MaterialPtr TryLoadMaterial(std::string_view name);
    void AddMaterial(MaterialPtr material);
    Texture2DPtr LoadTexture(std::string_view name);
    // As LoadTexture; a texture that is missing or broken (a PNG whose header does not match its data)
    // is reported once as a warning and a stand-in of that name without pixels (drawn as a checker)
    // takes its place.
    Texture2DPtr LoadTextureOrStandIn(std::string_view name);
    void AddTexture(Texture2DPtr texture);
    RenderTexturePtr LoadRenderTexture(std::string_view name);
    // A render texture known by name (loaded or added), or nullptr; nothing is read.
    RenderTexturePtr FindRenderTexture(std::string_view name) const;
    void AddRenderTexture(RenderTexturePtr texture);
    MeshPtr LoadMesh(std::string_view name);
    // As LoadMesh; a mesh that is missing or broken is reported once (with the reason) and a cube of
    // that name stands in for it.
    MeshPtr LoadMeshOrStandIn(std::string_view name);
    void AddMesh(MeshPtr mesh);

private:
    std::map<std::string, ShaderPtr, std::less<>> _shaders;
    std::map<std::string, MaterialPtr, std::less<>> _materials;
    std::map<std::string, Texture2DPtr, std::less<>> _textures;
    std::map<std::string, RenderTexturePtr, std::less<>> _renderTextures;
    std::map<std::string, MeshPtr, std::less<>> _meshes;
};

}  // namespace engine
