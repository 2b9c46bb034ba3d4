#pragma once

#include <optional>
#include <string_view>

#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"

namespace engine {
class UiSystem;
}

namespace game {

// Keeps the line breaking of the UI's texts on the current language: each language change gives the
// engine's UI that language's rules (so that Thai, Chinese and Japanese lines end where they may).
// A root singleton, made when the root is built.
class UiTextLanguage : public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<>;
    using Dependencies = engine::TypeList<ILocalizationManager&, engine::UiSystem&>;

    UiTextLanguage(ILocalizationManager& localization, engine::UiSystem& ui);
    ~UiTextLanguage() override;

    // The ICU locale of a language ("pt_BR" for ptBr, "zh_TW" for zh_tw).
    static std::string_view LocaleOf(LanguageType language);

    void OnLanguageChanged(const LocalizationChanged& message);
    void Dispose() override;

private:
    engine::UiSystem& _ui;
    std::optional<ILocalizationManager::Subscription> _subscription;
};

}  // namespace game
