#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/detail/MissingReport.h"

namespace engine {

class AssetRegistry;

// An ordered set of sprites cut from one texture; `<sprite=N>` in a text picks the N-th.
struct SpriteSheet {
    std::string name;
    std::vector<SpritePtr> sprites;
};

// Sprites and sprite sheets by name. Sheets come from the content's documents "Sprites/<Sheet>.json"
// (read the first time a name is not found):
//     {"texture": "Sprites/Icons.png", "width": 512, "height": 512, "pixelsPerUnit": 100,
//      "sprites": [{"name": "Coin", "x": 0, "y": 0, "width": 64, "height": 64,
//                   "border": {"x": 0, "y": 0, "z": 0, "w": 0}, "pivot": {"x": 0.5, "y": 0.5}}]}
// or are added in code. Sprite names are global across sheets. Main thread only.
class SpriteLibrary {
public:
    explicit SpriteLibrary(AssetRegistry* assets);

    // The library of the current UI system, or nullptr.
    static SpriteLibrary* TryCurrent();

    void Add(SpritePtr sprite);
    // Adds the sheet and each of its sprites by name.
    void AddSheet(SpriteSheet sheet);
    // The sprite, or nullptr.
    SpritePtr Find(std::string_view name);
    // The sprite, or (reported once by name) a blank stand-in named `name`.
    SpritePtr Get(std::string_view name);
    const SpriteSheet* FindSheet(std::string_view name);
    // The sheet, or nullptr after reporting it once by name.
    const SpriteSheet* GetSheet(std::string_view name);

    detail::MissingReport& Missing() { return _missing; }
    // The names Get was asked for that no sheet has, each once, in the order first asked: what a
    // content check reports.
    const std::vector<std::string>& MissingSprites() const { return _missingSprites; }
    // Forgets them, so that the next ask of each is reported and listed again.
    void ForgetMissingSprites();

    // The sheet a document's text describes (`path` names it in errors). Throws FormatException.
    static SpriteSheet SheetFromDocument(std::string name, std::string_view text, std::string_view path);

private:
    void LoadContentSheets();

    AssetRegistry* _assets;
    bool _contentLoaded = false;
    std::unordered_map<std::string, SpritePtr> _sprites;
    std::unordered_map<std::string, SpriteSheet> _sheets;
    detail::MissingReport _missing;
    std::vector<std::string> _missingSprites;
};

}  // namespace engine
