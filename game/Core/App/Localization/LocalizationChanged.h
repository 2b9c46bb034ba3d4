#pragma once

#include "game/Core/App/Events/IMessage.h"
#include "game/Core/App/Localization/LanguageType.h"

namespace game {

// Announced on the global own bus after every language change.
struct LocalizationChanged final : IMessage {
    LanguageType language = LanguageType::en;
};

}  // namespace game
