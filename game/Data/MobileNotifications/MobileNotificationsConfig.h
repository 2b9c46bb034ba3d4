#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/Definitions/IDefinition.h"
#include "game/Data/SerializedTime.h"

namespace game {

// The local notifications' settings (a single data asset); so far the fields of the permission request.
class MobileNotificationsConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.MobileNotifications.MobileNotificationsConfig";

    // The most explanation windows ever shown.
    std::int32_t RequestPermissionCountMax = 3;
    // The least time between two of them.
    SerializedTime RequestPermissionCooldown{86400};

    // Throws ArgumentException naming the record and the field for a negative field.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("RequestPermissionCountMax", RequestPermissionCountMax);
        v("RequestPermissionCooldown", RequestPermissionCooldown);
    }
};

}  // namespace game
