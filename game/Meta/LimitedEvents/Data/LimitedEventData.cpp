/*
 * Derives an event's names from its asset id: a lower-case form without the prefix, kept after its
 * first use, and localised forms looked up with the id as key on each call. Initialise replaces
 * all the data fields at once but leaves the kept name alone.
 */
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"

#include <array>
#include <cctype>
#include <utility>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string LimitedEventData::EventNameOf(std::string_view id) {
    std::string name(id);
    // Removes the prefix wherever it occurs, not just at the start. The search is case-sensitive,
    // so it has to come before the lower-casing: "LimitedEvent_Winter" becomes "winter".
    for (std::size_t at = name.find(IdPrefix); at != std::string::npos; at = name.find(IdPrefix))
        name.erase(at, IdPrefix.size());
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

const std::string& LimitedEventData::EventName() const {
    // Empty stands for not computed yet; a later change of the id wouldn't reach a name already
    // kept.
    if (_eventName.empty()) _eventName = EventNameOf(Id());
    return _eventName;
}

std::string LimitedEventData::EventName(ILocalizationManager& localization) const {
    return localization.Localize(Id());
}

std::string LimitedEventData::EventNameWithQuotes(ILocalizationManager& localization) const {
    static constexpr std::string_view key = "LimitedEvents_Name";
    const std::string name = EventName(localization);
    const std::array<FormatArg, 1> values{FormatArg(std::string_view(name))};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

void LimitedEventData::Initialise(std::int32_t durationDays, std::int32_t petTrialDelayDays,
                                  std::int32_t raffleDelayDays, LimitedEventTheme theme,
                                  DefinitionRef<CollectableSetConfig> collectables,
                                  DefinitionRef<PetConfig> pet, LimitedEventInApps rouletteInApps,
                                  LimitedEventInApps raffleInApps) {
    DurationDays = durationDays;
    PetTrialDelayDays = petTrialDelayDays;
    RaffleDelayDays = raffleDelayDays;
    Theme = std::move(theme);
    Collectables = std::move(collectables);
    Pet = std::move(pet);
    RouletteInApps = std::move(rouletteInApps);
    RaffleInApps = std::move(raffleInApps);
}

}  // namespace game
