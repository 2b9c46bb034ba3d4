#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/detail/MissingReport.h"

namespace engine {

class AssetRegistry;

// Fonts by name: the content's "Fonts/<name>.ttf" (or .otf), else "<name>.ttf" in one of the font
// folders (the system's shipped fonts), loaded on first use. A name that none holds is reported once
// and the default font is used instead; when even the default cannot be read, a font of boxes is.
// Main thread only.
class FontLibrary {
public:
    FontLibrary(AssetRegistry* assets, std::vector<std::filesystem::path> folders, std::string defaultFont);

    // The library of the current UI system, or nullptr.
    static FontLibrary* TryCurrent();

    void Add(std::shared_ptr<const Font> font);
    // The font, or nullptr when there is none of that name.
    std::shared_ptr<const Font> Find(std::string_view name);
    // The font; the default for an empty name, and (reported once) for one that does not exist.
    std::shared_ptr<const Font> Get(std::string_view name);
    std::shared_ptr<const Font> Default();
    const std::string& DefaultName() const { return _defaultName; }

    detail::MissingReport& Missing() { return _missing; }

private:
    std::shared_ptr<const Font> Load(std::string_view name);

    AssetRegistry* _assets;
    std::vector<std::filesystem::path> _folders;
    std::string _defaultName;
    std::shared_ptr<const Font> _default;
    std::unordered_map<std::string, std::shared_ptr<const Font>> _fonts;
    std::unordered_map<std::string, bool> _absent;
    detail::MissingReport _missing;
};

}  // namespace engine
