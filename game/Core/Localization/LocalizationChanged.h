#pragma once

#include "game/Core/Events/IMessage.h"
#include "game/Core/Localization/LanguageType.h"

namespace game {

// Announced on the global own bus after every language change.
struct LocalizationChanged final : IMessage {
    LanguageType language = LanguageType::en;
};

}  // namespace game
