#pragma once

#include <string>

#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"

namespace game {

// One local notification: its title and body are the localised texts of
// "MobileNotificationsConfig_<Id>_title" and "..._desc".
class PushNotificationConfig final : public ILocalizableItem {
public:
    std::string Id;

    const std::string& name() const override {
        _name = "MobileNotificationsConfig_" + Id;
        return _name;
    }

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
    }

private:
    mutable std::string _name;
};

}  // namespace game
