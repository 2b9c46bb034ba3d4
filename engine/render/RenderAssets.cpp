/*
 * Keeps a map by name for each kind of render asset and fills it on demand. A lookup tries the map
 * first, then reads the content through AssetRegistry, parses it and stores the result, so later
 * callers share one object. JSON documents pass through the Form structs, which JsonReader fills
 * and the *FromDocument methods turn into shaders and materials. Materials pull in their shader
 * and textures through the same maps. The constructor registers the built-in assets, shaders
 * before the materials that look them up.
 */
#include "engine/render/RenderAssets.h"

#include <optional>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonValue.h"

namespace engine {
namespace render_assets {

// A pass as its document spells it; ShaderFromDocument turns the light mode text into a tag.
struct PassForm {
    std::string name;
    std::string lightMode;
    std::string program;
    std::vector<std::string> keywords;
    ShaderPassState state;
    template <class V>
    void Visit(V& v) {
        // The strings are the keys of the document, so changing one changes the file format.
        v("name", name);
        v("lightMode", lightMode);
        v("program", program);
        v("keywords", keywords);
        v("blend", state.blend);
        v("cull", state.cull);
        v("zTest", state.zTest);
        v("zWrite", state.zWrite);
        v("colorWrite", state.colorWrite);
    }
};

// The property values that shader and material documents have in common.
struct PropertiesForm {
    std::map<std::string, float> floats;
    std::map<std::string, std::int32_t> ints;
    std::map<std::string, Color> colors;
    std::map<std::string, Vector4> vectors;
    template <class V>
    void Visit(V& v) {
        v("floats", floats);
        v("ints", ints);
        v("colors", colors);
        v("vectors", vectors);
    }
    // Colors go in as vectors, so only floats, ints and Vector4s come out, the three types
    // MaterialFromDocument handles. The maps are applied in this order, so a name present in two
    // of them is set twice, vectors last.
    void Apply(ShaderProperties& values) const {
        for (const auto& [name, value] : floats) values.Set(ShaderNames::PropertyId(name), value);
        for (const auto& [name, value] : ints) values.Set(ShaderNames::PropertyId(name), value);
        for (const auto& [name, value] : colors) values.Set(ShaderNames::PropertyId(name), value.ToVector());
        for (const auto& [name, value] : vectors) values.Set(ShaderNames::PropertyId(name), value);
    }
};

struct ShaderForm : PropertiesForm {
    int renderQueue = Shader::kQueueGeometry;
    std::vector<PassForm> passes;
    template <class V>
    void Visit(V& v) {
        v("renderQueue", renderQueue);
        v("passes", passes);
        // The qualified call is needed: this Visit hides the base's, and a plain Visit(v) would
        // call itself without end.
        PropertiesForm::Visit(v);
    }
};

// `textures` maps a shader slot to a texture name, not to a file path.
struct MaterialForm : PropertiesForm {
    std::string shader;
    int renderQueue = -1;
    std::map<std::string, std::string> textures;
    std::vector<std::string> keywords;
    template <class V>
    void Visit(V& v) {
        v("shader", shader);
        v("renderQueue", renderQueue);
        PropertiesForm::Visit(v);
        v("textures", textures);
        v("keywords", keywords);
    }
};

// No registry and no such content both give nullopt, so callers treat running without content as
// an asset that was not found.
std::optional<std::string> ReadContent(const std::string& path) {
    AssetRegistry* assets = AssetRegistry::TryCurrent();
    return assets ? assets->ReadText(path) : std::nullopt;
}

// Built-in shaders draw unlit with the source the content keeps under their own name.
ShaderPtr BuiltInShader(std::string name, int queue, ShaderPassState state = {}, std::string program = {},
                        std::vector<std::string> keywords = {}) {
    // Built before the name is moved away below: "Sprites/Default" gives
    // "Shaders/Sprites/Default.glsl".
    if (program.empty()) program = "Shaders/" + name + ".glsl";
    ShaderPass pass{"Forward", {}, std::move(program), std::move(keywords), state};
    auto shader = std::make_shared<Shader>(std::move(name), std::vector<ShaderPass>{std::move(pass)}, queue);
    // Untinted and untiled unless a material says otherwise.
    shader->MutableDefaults().Set(Material::MainColorId(), Color::White().ToVector());
    shader->MutableDefaults().Set(ShaderNames::PropertyId("_MainTex_ST"), Vector4(1, 1, 0, 0));
    return shader;
}

// A blended pass that draws both faces and leaves the depth alone.
ShaderPassState Blended() {
    ShaderPassState state;
    state.blend = BlendMode::Alpha;
    state.cull = CullMode::Off;
    state.zWrite = false;
    return state;
}

// The stand-in for a mesh that cannot be loaded: a cube that keeps the asked-for name.
MeshPtr StandInMesh(std::string_view name) {
    MeshPtr cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    cube->SetName(std::string(name));
    return cube;
}

}  // namespace render_assets

using namespace render_assets;

// The order matters: FindShader must meet the built-in shaders in the map, or it would turn to the
// content and could return null for the materials below.
RenderAssets::RenderAssets() {
    AddShader(BuiltInShader("Standard", Shader::kQueueGeometry));
    AddShader(BuiltInShader("Sprites/Default", Shader::kQueueTransparent, Blended()));
    AddShader(BuiltInShader("Text/Default", Shader::kQueueTransparent, Blended()));
    // What the UI draws with: images, and glyphs from coverage textures.
    AddShader(BuiltInShader("UI/Default", Shader::kQueueTransparent, Blended()));
    // The source is named because the default would be "Shaders/UI/Text.glsl"; the keyword tells
    // this variant from "UI/Default".
    AddShader(BuiltInShader("UI/Text", Shader::kQueueTransparent, Blended(), "Shaders/UI/Default.glsl",
                            {"_UI_COVERAGE"}));
    AddMaterial(std::make_shared<Material>(FindShader("Standard"), "Default-Material"));
    AddMaterial(std::make_shared<Material>(FindShader("Sprites/Default"), "Sprites-Default"));
    AddMaterial(std::make_shared<Material>(FindShader("Text/Default"), "Text-Default"));
    for (PrimitiveType type :
         {PrimitiveType::Quad, PrimitiveType::Plane, PrimitiveType::Cube, PrimitiveType::Sphere})
        AddMesh(Mesh::CreatePrimitive(type));
}

RenderAssets& RenderAssets::Current() {
    RenderSystem* system = RenderSystem::TryCurrent();
    if (!system) throw InvalidOperationException("Render assets are read only while a render system exists");
    return system->Assets();
}

// For callers that can do without a render system: null takes the place of Current's exception.
RenderAssets* RenderAssets::TryCurrent() {
    RenderSystem* system = RenderSystem::TryCurrent();
    return system ? &system->Assets() : nullptr;
}

// Returns null for an unknown name, unlike the Load methods, but a broken document still throws.
// Neither outcome is stored, so the next call reads the content again.
ShaderPtr RenderAssets::FindShader(std::string_view name) {
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    if (auto it = _shaders.find(name); it != _shaders.end()) return it->second;
    const std::string path = "Shaders/" + std::string(name) + ".json";
    auto text = ReadContent(path);
    if (!text) return nullptr;
    ShaderPtr shader = ShaderFromDocument(std::string(name), *text, path);
    _shaders.insert_or_assign(std::string(name), shader);
    return shader;
}

// Static and free of the maps, so it can run without a RenderAssets; FindShader does the storing.
ShaderPtr RenderAssets::ShaderFromDocument(std::string name, std::string_view text, std::string_view path) {
    const JsonDocument document = JsonDocument::Parse(text, std::string(path));
    ShaderForm form;
    JsonReader().Read(document.Root(), form);
    std::vector<ShaderPass> passes;
    for (const PassForm& pass : form.passes) {
        // An empty light mode becomes a default ShaderTagId, as in the built-in shaders' passes,
        // and not a tag made from an empty string.
        passes.push_back({pass.name, pass.lightMode.empty() ? ShaderTagId() : ShaderTagId(pass.lightMode),
                          pass.program, pass.keywords, pass.state});
    }
    auto shader = std::make_shared<Shader>(std::move(name), std::move(passes), form.renderQueue);
    form.Apply(shader->MutableDefaults());
    return shader;
}

void RenderAssets::AddShader(ShaderPtr shader) {
    if (!shader) throw ArgumentNullException("shader");
    // An entry of that name is replaced in the map, while those who already hold the old shader
    // keep it. std::move is only a cast here, so Name() is read before the pointer is given up.
    // The other Add methods work the same way.
    _shaders.insert_or_assign(shader->Name(), std::move(shader));
}

// Null means only that no such material exists; a broken document or an unknown shader throws. The
// material is stored once it is complete, so a failure leaves no entry behind.
MaterialPtr RenderAssets::TryLoadMaterial(std::string_view name) {
    if (auto it = _materials.find(name); it != _materials.end()) return it->second;
    const std::string path = "Materials/" + std::string(name) + ".json";
    auto text = ReadContent(path);
    if (!text) return nullptr;
    MaterialPtr material = MaterialFromDocument(std::string(name), *text, path);
    _materials.insert_or_assign(std::string(name), material);
    return material;
}

MaterialPtr RenderAssets::MaterialFromDocument(std::string name, std::string_view text,
                                               std::string_view path) {
    const JsonDocument document = JsonDocument::Parse(text, std::string(path));
    MaterialForm form;
    JsonReader().Read(document.Root(), form);
    // The conditional makes a temporary string, which lives until FindShader returns; FindShader
    // copies the name wherever it keeps it.
    ShaderPtr shader = FindShader(form.shader.empty() ? "Standard" : form.shader);
    if (!shader)
        throw FormatException(std::string(path) + ": the shader '" + form.shader + "' does not exist");
    auto material = std::make_shared<Material>(shader, std::move(name));
    material->SetRenderQueue(form.renderQueue);
    // Collecting the values first resolves names to ids and colors to vectors in one place, the
    // one shader defaults use too.
    ShaderProperties values;
    form.Apply(values);
    // Each value goes to the setter of its stored type; one of another type would be passed over
    // silently, so a new property type needs a branch here.
    for (const auto& [id, value] : values.Values()) {
        if (auto* f = std::get_if<float>(&value))
            material->SetFloat(id, *f);
        else if (auto* i = std::get_if<std::int32_t>(&value))
            material->SetInt(id, *i);
        else if (auto* v = std::get_if<Vector4>(&value))
            material->SetVector(id, *v);
    }
    for (const auto& [slot, texture] : form.textures)
        material->SetTexture(slot, LoadTextureOrStandIn(texture));
    for (const std::string& keyword : form.keywords) material->EnableKeyword(keyword);
    return material;
}

MaterialPtr RenderAssets::LoadMaterial(std::string_view name) {
    if (auto material = TryLoadMaterial(name)) return material;
    throw KeyNotFoundException("Material '" + std::string(name) + "' not found");
}

void RenderAssets::AddMaterial(MaterialPtr material) {
    if (!material) throw ArgumentNullException("material");
    _materials.insert_or_assign(material->Name(), std::move(material));
}

// Nothing is stored when reading or decoding throws, which leaves the name free for
// LoadTextureOrStandIn to fill.
Texture2DPtr RenderAssets::LoadTexture(std::string_view name) {
    if (auto it = _textures.find(name); it != _textures.end()) return it->second;
    const std::string path = "Textures/" + std::string(name) + ".png";
    auto bytes = ReadContent(path);
    if (!bytes) throw KeyNotFoundException("Texture '" + std::string(name) + "' not found");
    // The content's text holds the raw PNG bytes; they are moved because nothing reads them
    // afterwards.
    Texture2DPtr texture = Texture2D::FromPng(std::string(name), std::move(*bytes));
    _textures.insert_or_assign(std::string(name), texture);
    return texture;
}

Texture2DPtr RenderAssets::LoadTextureOrStandIn(std::string_view name) {
    try {
        return LoadTexture(name);
    } catch (const std::exception& e) {
        // Reported once: the stand-in takes the name, so later reads find it.
        Log::Warning(std::string(e.what()) + "; a stand-in is drawn for texture '" + std::string(name) + "'");
        auto standIn = std::make_shared<Texture2D>(std::string(name), 1, 1);
        _textures.insert_or_assign(std::string(name), standIn);
        return standIn;
    }
}

void RenderAssets::AddTexture(Texture2DPtr texture) {
    if (!texture) throw ArgumentNullException("texture");
    _textures.insert_or_assign(texture->Name(), std::move(texture));
}

// A render texture added by code under this name wins over the document.
RenderTexturePtr RenderAssets::LoadRenderTexture(std::string_view name) {
    if (auto found = FindRenderTexture(name)) return found;
    const std::string path = "RenderTextures/" + std::string(name) + ".json";
    auto text = ReadContent(path);
    if (!text) throw KeyNotFoundException("Render texture '" + std::string(name) + "' not found");
    const JsonDocument document = JsonDocument::Parse(*text, path);
    // These are the values the descriptor holds before the document is read into it, 256 by 256
    // among them.
    RenderTextureDescriptor descriptor(256, 256, RenderTextureFormat::Default, 24);
    JsonReader().Read(document.Root(), descriptor);
    RenderTexturePtr texture;
    // The constructor's complaint about a descriptor does not know the document, so it is rethrown
    // as a format error with the path in front. The JSON reading stays outside this try.
    try {
        texture = std::make_shared<RenderTexture>(std::string(name), descriptor);
    } catch (const ArgumentException& e) {
        throw FormatException(path + ": " + e.what());
    }
    _renderTextures.insert_or_assign(std::string(name), texture);
    return texture;
}

RenderTexturePtr RenderAssets::FindRenderTexture(std::string_view name) const {
    auto it = _renderTextures.find(name);
    return it == _renderTextures.end() ? nullptr : it->second;
}

void RenderAssets::AddRenderTexture(RenderTexturePtr texture) {
    if (!texture) throw ArgumentNullException("texture");
    _renderTextures.insert_or_assign(texture->Name(), std::move(texture));
}

// A mesh already in the map, such as the built-in "Cube", hides a content file of the same name.
MeshPtr RenderAssets::LoadMesh(std::string_view name) {
    if (auto it = _meshes.find(name); it != _meshes.end()) return it->second;
    const std::string base = "Meshes/" + std::string(name);
    MeshPtr mesh;
    for (const char* extension : {".gltf", ".glb"}) {
        if (auto bytes = ReadContent(base + extension)) {
            // The first file found decides: a broken .gltf throws from here, and the .glb and .obj
            // are not tried.
            mesh = Mesh::FromGltf(std::string(name), *bytes, base + extension);
            break;
        }
    }
    // Reached with no mesh when neither glTF form exists; .obj is the last resort, so its absence
    // means the name is unknown.
    if (!mesh) {
        auto text = ReadContent(base + ".obj");
        if (!text) throw KeyNotFoundException("Mesh '" + std::string(name) + "' not found");
        mesh = Mesh::FromObj(std::string(name), *text);
    }
    _meshes.insert_or_assign(std::string(name), mesh);
    return mesh;
}

MeshPtr RenderAssets::LoadMeshOrStandIn(std::string_view name) {
    try {
        return LoadMesh(name);
    } catch (const std::exception& e) {
        // Whatever stops one mesh (a broken document, one too large for the memory) stops no scene.
        // Reported once: the stand-in takes the name, so later reads find it.
        Log::Error(std::string(e.what()) + "; a cube stands in for mesh '" + std::string(name) + "'");
        MeshPtr standIn = StandInMesh(name);
        // The map now answers with the cube, so LoadMesh too stops throwing for this name, and the
        // content is not read again until the entry is replaced through AddMesh and asked for
        // under another name.
        _meshes.insert_or_assign(std::string(name), standIn);
        return standIn;
    }
}

void RenderAssets::AddMesh(MeshPtr mesh) {
    if (!mesh) throw ArgumentNullException("mesh");
    _meshes.insert_or_assign(mesh->Name(), std::move(mesh));
}

}  // namespace engine
