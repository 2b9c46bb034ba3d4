#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A named text style: markup put in place of `<style="Name">` (opening) and of the matching
// `</style>` (closing), such as "<color=#FFD800><u>" and "</u></color>".
struct TextStyle {
    std::string opening;
    std::string closing;
};

// The named styles texts may use, and the sprite sheet of their `<sprite=N>` tags. Read from a
// document of the content:
//     {"sprites": "Icons", "styles": [{"name": "Accent", "opening": "<color=#FFD800>", "closing":
//     "</color>"}]}
class TextStyleSheet {
public:
    TextStyleSheet() = default;
    // Throws JsonException for a document that does not fit.
    static TextStyleSheet FromJson(std::string_view json, std::string_view documentName);

    void Set(std::string name, TextStyle style) { _styles[std::move(name)] = std::move(style); }
    // nullptr when the sheet has no such style.
    const TextStyle* Find(std::string_view name) const;
    std::size_t Count() const { return _styles.size(); }

    const std::string& SpriteSheet() const { return _spriteSheet; }
    void SetSpriteSheet(std::string name) { _spriteSheet = std::move(name); }

private:
    std::unordered_map<std::string, TextStyle> _styles;
    std::string _spriteSheet;
};

}  // namespace engine
