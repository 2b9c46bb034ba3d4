#pragma once

#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

// A window during which the meta hub opens no automatic pop-up.
class INoWindowsWhileThisActive : public virtual IUiWindow<> {};

}  // namespace game
