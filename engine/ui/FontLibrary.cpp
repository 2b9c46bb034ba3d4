/*
 * Resolves font names to loaded fonts and remembers both hits and failures, so the content and the
 * folders are not searched again for a name already asked for. Get and Default both go through
 * Find, which consults the two maps before it calls Load. The default is kept apart in _default
 * and becomes a font of boxes when its file cannot be had, so callers still have something to draw
 * with.
 */
#include "engine/ui/FontLibrary.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// An empty file gives an empty string rather than nullopt, so it still counts as found.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

bool IsPlainName(std::string_view name) {
    // Font names become file names: no folders, no climbing out.
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

FontLibrary::FontLibrary(AssetRegistry* assets, std::vector<std::filesystem::path> folders,
                         std::string defaultFont)
    : _assets(assets), _folders(std::move(folders)), _defaultName(std::move(defaultFont)) {}

FontLibrary* FontLibrary::TryCurrent() {
    UiSystem* ui = UiSystem::TryCurrent();
    return ui ? &ui->Fonts() : nullptr;
}

// Replaces a font already held under the same name; a null font is ignored.
void FontLibrary::Add(std::shared_ptr<const Font> font) {
    if (!font) return;
    _absent.erase(font->Name());
    _fonts[font->Name()] = std::move(font);
}

std::shared_ptr<const Font> FontLibrary::Load(std::string_view name) {
    if (!IsPlainName(name)) return nullptr;
    std::optional<std::string> data;
    if (_assets) {
        for (const char* extension : {".ttf", ".otf"}) {
            data = _assets->ReadText("Fonts/" + std::string(name) + extension);
            if (data) break;
        }
    }
    // Folders are tried in order, and only when the content had nothing. The first file found is
    // final, even if it then fails to parse.
    for (const auto& folder : _folders) {
        if (data) break;
        data = ReadFile(folder / (std::string(name) + ".ttf"));
    }
    if (!data) return nullptr;
    try {
        return Font::FromData(std::string(name), std::move(*data));
    } catch (const std::exception& e) {
        // A file that cannot be read as a font becomes a null result, which Find records as
        // absent, so it is parsed and logged once.
        Log::Error(std::string("UI: ") + e.what());
        return nullptr;
    }
}

std::shared_ptr<const Font> FontLibrary::Find(std::string_view name) {
    const std::string key(name);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    if (_absent.contains(key)) return nullptr;
    std::shared_ptr<const Font> font = Load(name);
    if (!font) {
        _absent.emplace(key, true);
        return nullptr;
    }
    _fonts.emplace(key, font);
    return font;
}

std::shared_ptr<const Font> FontLibrary::Default() {
    if (_default) return _default;
    _default = Find(_defaultName);
    if (!_default) {
        _missing.Report("font", _defaultName, "text is drawn as boxes");
        _default = Font::CreateBoxFont(_defaultName);
    }
    return _default;
}

std::shared_ptr<const Font> FontLibrary::Get(std::string_view name) {
    if (name.empty() || name == _defaultName) return Default();
    if (auto font = Find(name)) return font;
    _missing.Report("font", name, "the default font is used");
    return Default();
}

}  // namespace engine
