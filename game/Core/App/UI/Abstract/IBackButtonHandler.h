#pragma once

namespace game {

// A window that handles the back action itself instead of being hidden by it.
class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;
    virtual void HandleBackButton() = 0;
};

}  // namespace game
