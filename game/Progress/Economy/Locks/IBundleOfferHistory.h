#pragma once

#include <string_view>

namespace game {

// Which bundle offers the player has been shown, as unlock conditions read it; the bundle offers'
// module answers.
class IBundleOfferHistory {
public:
    virtual ~IBundleOfferHistory() = default;
    // Whether the offer of that id has been started: it has a first-seen time among the current
    // bundle offers.
    virtual bool IsShown(std::string_view offerId) const = 0;
};

}  // namespace game
