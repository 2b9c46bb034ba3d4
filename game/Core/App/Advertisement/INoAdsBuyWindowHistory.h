#pragma once

namespace game {

// Whether the no-ads purchase pop-up has ever been shown (the unlock conditions read it).
class INoAdsBuyWindowHistory {
public:
    virtual ~INoAdsBuyWindowHistory() = default;
    virtual bool HasEverShownNoAdsBuyWindow() = 0;
};

}  // namespace game
