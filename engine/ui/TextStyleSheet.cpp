/*
 * Reads a style sheet from JSON in two steps: the form structs mirror the document's fields, then
 * their contents are copied into the name-keyed map that Find searches.
 */
#include "engine/ui/TextStyleSheet.h"

#include <vector>

#include "engine/serialization/Json.h"

namespace engine {
namespace {

struct TextStyleForm {
    std::string name;
    std::string opening;
    std::string closing;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("opening", opening);
        v("closing", closing);
    }
};

struct StyleSheetForm {
    std::string sprites;
    std::vector<TextStyleForm> styles;
    template <class V>
    void Visit(V& v) {
        v("sprites", sprites);
        v("styles", styles);
    }
};

}  // namespace

TextStyleSheet TextStyleSheet::FromJson(std::string_view json, std::string_view documentName) {
    JsonReadOptions options;
    options.documentName = documentName;
    const auto form = engine::FromJson<StyleSheetForm>(json, options);
    TextStyleSheet sheet;
    sheet._spriteSheet = form.sprites;
    // Set overwrites, so when a name occurs twice the later entry wins.
    for (const TextStyleForm& style : form.styles) sheet.Set(style.name, {style.opening, style.closing});
    return sheet;
}

// The pointer refers to the map's own entry: adding other styles leaves it valid, while setting
// the same name changes what it shows.
const TextStyle* TextStyleSheet::Find(std::string_view name) const {
    auto it = _styles.find(std::string(name));
    return it == _styles.end() ? nullptr : &it->second;
}

}  // namespace engine
