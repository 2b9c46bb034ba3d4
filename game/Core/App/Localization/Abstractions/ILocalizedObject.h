#pragma once

#include "game/Core/App/Localization/LocalizationChanged.h"

namespace game {

// A screen object whose texts follow the language: told after every language change.
class ILocalizedObject {
public:
    virtual ~ILocalizedObject() = default;
    virtual void OnLanguageChanged(const LocalizationChanged& message) = 0;
};

}  // namespace game
