#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

// A field group of screen components: a text shown from a localised format. It writes to its
// rich-text component when it has one, else to its plain one; either may be absent. A text that is no
// valid format for the values is shown unformatted (with a warning).
class LocalizedTextFormat {
public:
    LocalizedTextFormat() = default;
    // `localizationKey` is the default key.
    explicit LocalizedTextFormat(std::string defaultKey) : localizationKey(std::move(defaultKey)) {}

    std::string localizationKey;

    engine::Text* RichText() const { return _richText.Get(); }
    engine::Text* PlainText() const { return _plainText.Get(); }
    void SetRichText(engine::Text* text) { _richText = engine::Ref<engine::Text>(text); }
    void SetPlainText(engine::Text* text) { _plainText = engine::Ref<engine::Text>(text); }
    // The screen object of the rich-text component if present, else of the plain one, else null.
    engine::SceneObject* TextObject() const;

    // With the service used last.
    void SetText(std::span<const FormatArg> values);
    void SetText(std::initializer_list<FormatArg> values) {
        SetText(std::span<const FormatArg>(values.begin(), values.size()));
    }
    // Keeps `localizationManager` when none was kept yet. Without a text component logs the warning
    // "Text component in LocalizedTextFormat object is null", without a service the error
    // "LocalizationManager is null"; the text stays as it was then.
    void SetText(ILocalizationManager* localizationManager, std::span<const FormatArg> values);
    void SetText(ILocalizationManager* localizationManager, std::initializer_list<FormatArg> values) {
        SetText(localizationManager, std::span<const FormatArg>(values.begin(), values.size()));
    }
    // Shows or hides the text's screen object, if there is one.
    void SetActive(bool value);

    template <class V>
    void Visit(V& v) {
        v("richText", _richText);
        v("plainText", _plainText);
        v("localizationKey", localizationKey);
    }

private:
    engine::Ref<engine::Text> _richText;
    engine::Ref<engine::Text> _plainText;
    ILocalizationManager* _localizationManager = nullptr;
};

}  // namespace game
