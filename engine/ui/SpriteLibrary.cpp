/*
 * Finds sprites and sheets by name, reading the content's sheet documents on the first lookup that
 * misses. LoadContentSheets parses each document with SheetFromDocument and registers the result
 * through AddSheet, which also puts the sprites in the global name map. Find and FindSheet report
 * nothing on a miss, while Get and GetSheet do. After the one load, a miss is answered from the
 * maps alone.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/serialization/Json.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct SpriteForm {
    std::string name;
    float x = 0, y = 0, width = 0, height = 0;
    Vector4 border{0.0f};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 0;  // 0: the sheet's
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
        v("border", border);
        v("pivot", pivot);
        v("pixelsPerUnit", pixelsPerUnit);
    }
};

struct SpriteSheetForm {
    std::string texture;
    float width = 0, height = 0;
    float pixelsPerUnit = 100;
    std::vector<SpriteForm> sprites;
    template <class V>
    void Visit(V& v) {
        v("texture", texture);
        v("width", width);
        v("height", height);
        v("pixelsPerUnit", pixelsPerUnit);
        v("sprites", sprites);
    }
};

std::string_view FileStem(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // The dot is searched for after the folders are removed, so one in a folder name does not
    // count. "Sprites/Icons.v2.json" gives "Icons.v2".
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(0, dot);
}

}  // namespace

SpriteLibrary::SpriteLibrary(AssetRegistry* assets) : _assets(assets) {}

SpriteLibrary* SpriteLibrary::TryCurrent() {
    UiSystem* ui = UiSystem::TryCurrent();
    return ui ? &ui->Sprites() : nullptr;
}

void SpriteLibrary::Add(SpritePtr sprite) {
    if (!sprite || sprite->name.empty()) return;
    // A later sprite of the same name replaces the earlier one; images that hold the old pointer
    // keep it.
    _sprites[sprite->name] = std::move(sprite);
}

void SpriteLibrary::AddSheet(SpriteSheet sheet) {
    // The list in the sheet keeps its order and size, even where Add skips a null or unnamed
    // sprite, so positions in it stay as given.
    for (const SpritePtr& sprite : sheet.sprites) Add(sprite);
    std::string name = sheet.name;
    _sheets[name] = std::move(sheet);
}

SpriteSheet SpriteLibrary::SheetFromDocument(std::string name, std::string_view text, std::string_view path) {
    JsonReadOptions options;
    options.documentName = path;
    const auto form = FromJson<SpriteSheetForm>(text, options);
    SpriteSheet sheet;
    sheet.name = std::move(name);
    for (const SpriteForm& s : form.sprites) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = s.name;
        sprite->texture = form.texture;
        sprite->rect = {s.x, s.y, s.width, s.height};
        sprite->textureSize = {form.width, form.height};
        sprite->border = s.border;
        sprite->pivot = s.pivot;
        // Zero or less falls back to the sheet: with 100 on the sheet, a sprite that gives 50
        // keeps 50 and one that gives nothing gets 100.
        sprite->pixelsPerUnit = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : form.pixelsPerUnit;
        sheet.sprites.push_back(std::move(sprite));
    }
    return sheet;
}

void SpriteLibrary::LoadContentSheets() {
    if (_contentLoaded || !_assets) return;
    // Set before reading, so a document that fails is not read and logged again on later misses.
    // Without assets the flag stays false and the call does nothing.
    _contentLoaded = true;
    for (const auto& asset : _assets->LoadAllTexts("Sprites")) {
        if (!asset->path.ends_with(".json")) continue;
        // Caught per document, so one that cannot be read does not keep the rest from loading.
        try {
            AddSheet(SheetFromDocument(std::string(FileStem(asset->path)), asset->text, asset->path));
        } catch (const std::exception& e) {
            Log::Error("UI: sprite sheet " + asset->path + " cannot be read: " + e.what());
        }
    }
}

SpritePtr SpriteLibrary::Find(std::string_view name) {
    auto it = _sprites.find(std::string(name));
    if (it != _sprites.end()) return it->second;
    if (_contentLoaded) return nullptr;
    LoadContentSheets();
    // Looked up anew, because loading may have inserted entries and invalidated the iterator.
    it = _sprites.find(std::string(name));
    return it == _sprites.end() ? nullptr : it->second;
}

SpritePtr SpriteLibrary::Get(std::string_view name) {
    if (SpritePtr sprite = Find(name)) return sprite;
    if (_missing.Report("sprite", name, "drawn plain")) _missingSprites.emplace_back(name);
    auto missing = std::make_shared<Sprite>();
    missing->name = std::string(name);
    return missing;
}

void SpriteLibrary::ForgetMissingSprites() {
    // The report and the list are cleared together, because Get lists a name only when Report
    // returns true. Missing sheets are reported under another kind and stay as they are.
    for (const std::string& name : _missingSprites) _missing.Forget("sprite", name);
    _missingSprites.clear();
}

const SpriteSheet* SpriteLibrary::FindSheet(std::string_view name) {
    auto it = _sheets.find(std::string(name));
    // The pointer stays good while other sheets are added, since unordered_map does not move its
    // elements. Adding a sheet of the same name changes what it points to.
    if (it != _sheets.end()) return &it->second;
    if (_contentLoaded) return nullptr;
    LoadContentSheets();
    it = _sheets.find(std::string(name));
    return it == _sheets.end() ? nullptr : &it->second;
}

const SpriteSheet* SpriteLibrary::GetSheet(std::string_view name) {
    if (const SpriteSheet* sheet = FindSheet(name)) return sheet;
    _missing.Report("sprite sheet", name, "its sprites are left blank");
    return nullptr;
}

}  // namespace engine
