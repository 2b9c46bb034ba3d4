#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Migrations/IMigration.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/SubscriptionType.h"

namespace game {

class ITimeProvider;
class StatesSerializer;

// The first layout of the subscriptions record: per shop product id, whether that day's reward was
// collected and the end of the paid period (the minimum date-time for a permanent one).
struct OldSubscriptionsStateV0 {
    struct SubscriptionData {
        bool DailyRewardCollected = false;
        engine::DateTime DueTo;

        template <class V>
        void Visit(V& v) {
            v("DailyRewardCollected", DailyRewardCollected);
            v("DueTo", DueTo);
        }
    };

    bool DailyBonusCollected = false;
    bool SpeedyPassShownAfterBattle = false;
    std::map<std::string, std::optional<SubscriptionData>> Subscriptions;

    template <class V>
    void Visit(V& v) {
        v("DailyBonusCollected", DailyBonusCollected);
        v("SpeedyPassShownAfterBattle", SpeedyPassShownAfterBattle);
        v("Subscriptions", Subscriptions);
    }
};

// Upgrades a subscriptions record of version 0, keyed by product id, to the record keyed by
// subscription type. Products of one type merge into one entry that keeps the longer period.
class SubscriptionsStateMigration final : public IMigration {
public:
    using Interfaces = engine::TypeList<IMigration>;
    using Dependencies = engine::TypeList<StatesSerializer&, ITimeProvider&>;
    SubscriptionsStateMigration(StatesSerializer& serializer, ITimeProvider& timeProvider)
        : _serializer(serializer), _timeProvider(timeProvider) {}

    std::string_view StateType() const override;
    std::int32_t FromVersion() const override { return 0; }
    std::int32_t ToVersion() const override { return 1; }
    // Throws the serializer's FormatException for a text that is no version-0 record.
    std::string Execute(const std::string& state) override;

    // The type an old product id sold; None for an id of no subscription (exact, case-sensitive).
    static SubscriptionType GetSubscriptionTypeById(std::string_view id);

private:
    StatesSerializer& _serializer;
    ITimeProvider& _timeProvider;
};

}  // namespace game
