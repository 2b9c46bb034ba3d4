#pragma once

#include <functional>

namespace game {

// One tab of a tab system: shows or hides its page and looks, and reports its clicks.
class ITab {
public:
    virtual ~ITab() = default;
    virtual void SetActive(bool isActive) = 0;
    virtual void Subscribe(std::function<void(ITab&)> onClick) = 0;
};

}  // namespace game
