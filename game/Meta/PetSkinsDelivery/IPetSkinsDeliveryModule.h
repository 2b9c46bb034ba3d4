#pragma once

#include <string>

namespace game {

// The running delivery of pet skins as other features ask about it.
class IPetSkinsDeliveryModule {
public:
    virtual ~IPetSkinsDeliveryModule() = default;
    // The id of the skin the running delivery hands out; null while no delivery runs.
    virtual const std::string* CurrentSkin() const = 0;
};

}  // namespace game
