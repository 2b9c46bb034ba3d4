#pragma once

// The effects layer lives with the window manager, so that battle code below the UI can show it.
#include "game/Core/App/UI/VFXContainer.h"
