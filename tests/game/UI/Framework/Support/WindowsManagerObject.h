#pragma once

#include <string>

namespace game {
class UiWindowsManager;
}

namespace ui_test_support {

// A window manager on a new root object named `name`, with its canvas and raycaster; `kept` keeps the
// object across scene loads (for tests whose root context loads its boot scenes meanwhile). The manager
// is not injected: each test gives it its own scope.
game::UiWindowsManager& MakeWindowsManager(const std::string& name = "UiWindowsManager", bool kept = false);

}  // namespace ui_test_support
