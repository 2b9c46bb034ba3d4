#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/SerializedTime.h"

namespace game {

// The battle speed-up bought with a rewarded ad: its conditions, how long and how fast, how often a day.
class AdSpeedUpConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.AdSpeedUp.AdSpeedUpConfig";

    std::vector<std::shared_ptr<Lock>> Locks;
    SerializedTime Duration;
    float SpeedUpValue = 2;
    std::int32_t UsagesLimit = 1;

    // Throws InvalidOperationException naming the table and the field for a duration of 0 or less.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("Locks", Locks);
        v("Duration", Duration);
        v("SpeedUpValue", SpeedUpValue);
        v("UsagesLimit", UsagesLimit);
    }
};

}  // namespace game
