/*
 * Keeps the parameter as text and formats it into the localised string on every Localize, so the
 * base class's key, prefix and language changes show it too. Numbers are turned into text first
 * and share the text overload.
 */
#include "game/Core/App/Localization/Components/LocalizedLabelWithParameter.h"

#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void LocalizedLabelWithParameter::SetParameter(float number) {
    SetParameter(FormatExtensions::Prettify(number, false, false, false));
}

void LocalizedLabelWithParameter::SetParameter(std::int32_t number) {
    SetParameter(FormatExtensions::Prettify(number, false, false, false));
}

void LocalizedLabelWithParameter::SetParameter(std::int64_t number) {
    SetParameter(FormatExtensions::Prettify(number, false, false, false));
}

void LocalizedLabelWithParameter::SetParameter(std::string_view text) {
    // Stored even when Localize returns early, so a value set before the service is injected
    // appears at the next successful Localize.
    _parameter = std::string(text);
    Localize();
}

void LocalizedLabelWithParameter::Localize() {
    if (localizationKey.empty() || localizationManager == nullptr) return;
    const FormatArg values[] = {FormatArg(_parameter)};
    ShowText(LocalizationExtensions::FormatLocalized(localizationKey,
                                                     localizationManager->Localize(localizationKey), values));
}

}  // namespace game
