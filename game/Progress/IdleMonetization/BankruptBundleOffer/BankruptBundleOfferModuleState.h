#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Meta/States/IState.h"
#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

enum class ChainBundleOfferState : std::int32_t {
    NotShown = 0,
    CanStart = 1,
    Active = 2,
    Bought = 3,
    Skipped = 4
};
ENGINE_ENUM_NAMES(ChainBundleOfferState, NotShown, CanStart, Active, Bought, Skipped)

// One link of the bankrupt chain as saved: when it started, was bought and was last seen, its state, and
// the player's tier when it started, which picks its figures.
struct BankruptBundleOfferData {
    engine::DateTime LastTimeStarted = engine::DateTime::MinValue;
    engine::DateTime LastTimePurchased = engine::DateTime::MinValue;
    engine::DateTime LastTimeSeen = engine::DateTime::MinValue;
    ChainBundleOfferState State = ChainBundleOfferState::NotShown;
    bool SeenAtStart = false;
    PartTier Tier = PartTier::Tier1;

    template <class V>
    void Visit(V& v) {
        v("LastTimeStarted", LastTimeStarted);
        v("LastTimePurchased", LastTimePurchased);
        v("LastTimeSeen", LastTimeSeen);
        v("State", State);
        v("SeenAtStart", SeenAtStart);
        v("Tier", Tier);
    }
};

// The bankrupt chain's record: the current link's number, one record per link (record n-1 for link n)
// and the last coins shortfall. Written at every save.
class BankruptBundleOfferModuleState final : public IState {
public:
    static constexpr std::string_view TypeName =
        "IdleMonetization.BundleOffers.BankruptBundleOfferModuleState";

    std::int32_t CurrentIndex = 1;
    std::vector<BankruptBundleOfferData> Data;
    engine::DateTime LastTimeTriggerActivated = engine::DateTime::MinValue;

    // The record of link number `number` (1 or more), fresh records appended up to it.
    BankruptBundleOfferData& Link(std::int32_t number) {
        if (number < 1) number = 1;
        while (static_cast<std::int32_t>(Data.size()) < number) Data.emplace_back();
        return Data[static_cast<std::size_t>(number - 1)];
    }

    template <class V>
    void Visit(V& v) {
        v("CurrentIndex", CurrentIndex);
        v("Data", Data);
        v("LastTimeTriggerActivated", LastTimeTriggerActivated);
    }
};

}  // namespace game
