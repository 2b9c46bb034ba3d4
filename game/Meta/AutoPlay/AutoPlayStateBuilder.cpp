/*
 * Derives the first toggles of a player from the subscriptions active at that moment. The values
 * go straight into the new record; AutoPlayModule later copies them into its observables.
 */
#include "game/Meta/AutoPlay/AutoPlayStateBuilder.h"

#include "game/Progress/IdleMonetization/Subscriptions/Core/IAutoPlayProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"

namespace game {

AutoPlayStateBuilder::AutoPlayStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                                           game::LocalSaveProvider& localSaveProvider, INoAdsProvider& noAds,
                                           IAutoPlayProvider& autoPlay)
    : StateProvider(migrator, serializer, localSaveProvider), _noAds(noAds), _autoPlay(autoPlay) {}

std::unique_ptr<AutoPlayState> AutoPlayStateBuilder::MakeDefaultState() {
    auto state = std::make_unique<AutoPlayState>();
    // No-ads alone turns nothing on here, because this return comes before its test: the pass
    // alone gives five toggles, both together seven. The two groups match those that
    // AutoPlayModule turns on at a purchase and should change together with them.
    if (!_autoPlay.Active()) return state;
    AutoPlaySettings& settings = state->Settings;
    settings.Stats = true;
    settings.Skills = true;
    settings.Quests = true;
    settings.HardModeWave = true;
    settings.HardModeChallenge = true;
    if (_noAds.NoAds()) {
        settings.Ads = true;
        settings.Revive = true;
    }
    return state;
}

}  // namespace game
