/*
 * Pairs a language with a toggle and a name label, and refreshes that label when the localization
 * reports a change.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/Localization/Components/RuntimeLocalization.h"
#include "game/Core/App/Localization/LanguageType.h"

namespace game {

// One language of the language list: a toggle labelled with the language's name in the current language.
class LanguageToggle : public RuntimeLocalization, public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "LanguageToggle";

    engine::Ref<engine::Text> LanguageNameText;
    engine::Ref<engine::Toggle> _toggle;

    LanguageType Language() const { return _language; }
    engine::Toggle* Toggle() const { return _toggle.Get(); }
    // Stores the language and writes the label in one step, so Language() already returns the new
    // value when the label is written.
    void Setup(LanguageType language);

    void OnLanguageChanged(const LocalizationChanged& message) override;

    // Passes on only the two references; the language is not among them, so it stays at its
    // default until Setup is called.
    template <class V>
    void Visit(V& v) {
        v("LanguageNameText", LanguageNameText);
        v("_toggle", _toggle);
    }

private:
    void UpdateText();

    LanguageType _language = LanguageType::en;
};

}  // namespace game
