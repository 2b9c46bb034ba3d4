#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventInApps.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventTheme.h"

namespace game {

class ILocalizationManager;

// One limited event (its id is the asset name, also the localisation key of its name): how many days it
// runs and when its pet trial and raffle open, its look, the collectable set its roulette unlocks piece
// by piece, its pet (the raffle's last super reward) and the real-money items of both sides.
class LimitedEventData final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Meta.LimitedEvents.Data.LimitedEventData";
    static constexpr std::string_view IdPrefix = "LimitedEvent_";

    std::int32_t DurationDays = 1;
    std::int32_t PetTrialDelayDays = 0;
    std::int32_t RaffleDelayDays = 0;
    LimitedEventTheme Theme;
    DefinitionRef<CollectableSetConfig> Collectables;
    DefinitionRef<PetConfig> Pet;
    LimitedEventInApps RouletteInApps;
    LimitedEventInApps RaffleInApps;

    // The id without "LimitedEvent_", in lower case; computed once.
    const std::string& EventName() const;
    // The localised text whose key is the id.
    std::string EventName(ILocalizationManager& localization) const;
    // The localised format "LimitedEvents_Name" applied to the localised name.
    std::string EventNameWithQuotes(ILocalizationManager& localization) const;
    void Initialise(std::int32_t durationDays, std::int32_t petTrialDelayDays, std::int32_t raffleDelayDays,
                    LimitedEventTheme theme, DefinitionRef<CollectableSetConfig> collectables,
                    DefinitionRef<PetConfig> pet, LimitedEventInApps rouletteInApps,
                    LimitedEventInApps raffleInApps);
    // The id in lower case without "LimitedEvent_" (the analytics form of an event's name).
    static std::string EventNameOf(std::string_view id);

    template <class V>
    void Visit(V& v) {
        v("DurationDays", DurationDays);
        v("PetTrialDelayDays", PetTrialDelayDays);
        v("RaffleDelayDays", RaffleDelayDays);
        v("Theme", Theme);
        v("Collectables", Collectables);
        v("Pet", Pet);
        v("RouletteInApps", RouletteInApps);
        v("RaffleInApps", RaffleInApps);
    }

private:
    mutable std::string _eventName;
};

}  // namespace game
