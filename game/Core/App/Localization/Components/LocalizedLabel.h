#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Components/RuntimeLocalization.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// A label showing the text of `localizationKey`, with an optional prefix and suffix, on up to three
// targets: a rich-text label on the canvas, a text placed in the world and a plain canvas text. The
// rich-text targets get the text's "\n" sequences as line breaks; the plain target gets them so only
// when a rich-text target is present too. Targets left empty in the document are taken from the
// components of the label's own object when it has none at all.
class LocalizedLabel : public RuntimeLocalization, public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "LocalizedLabel";

    const std::string& LocalizationKey() const { return localizationKey; }
    void SetLocalizationKey(std::string key);
    // The localised text of the key; empty before the service is injected.
    std::string Text() const;
    // Puts `prefix` in front of the text, and relocalises.
    void SetPrefix(std::string prefix);

    void OnLanguageChanged(const LocalizationChanged& message) override;
    // Sets the targets' text; does nothing while the key is empty or no service is injected.
    virtual void Localize();

    // Fills each empty target from the components of the label's object: a rich-text Text as the
    // canvas label, a plain Text as the plain target, a TextRenderer as the world label.
    void Reset();
    void Awake() override;

    engine::Text* CanvasLabel() const { return canvasLabel.Get(); }
    engine::TextRenderer* WorldLabel() const { return worldLabel.Get(); }
    engine::Text* PlainText() const { return plainText.Get(); }

    template <class V>
    void Visit(V& v) {
        v("canvasLabel", canvasLabel);
        v("worldLabel", worldLabel);
        v("plainText", plainText);
        v("localizationKey", localizationKey);
        v("_suffix", _suffix);
        v("_prefix", _prefix);
    }

protected:
    // Prefix, `text` and suffix, set on the targets.
    void ShowText(std::string text);

    engine::Ref<engine::Text> canvasLabel;
    engine::Ref<engine::TextRenderer> worldLabel;
    engine::Ref<engine::Text> plainText;
    std::string localizationKey;
    Optional<std::string> _suffix;
    std::string _prefix;
};

}  // namespace game
