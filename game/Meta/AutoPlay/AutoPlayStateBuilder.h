#pragma once

#include <memory>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/States/StateProvider.h"
#include "game/Meta/AutoPlay/AutoPlayState.h"

namespace game {

class IAutoPlayProvider;
class INoAdsProvider;

// The provider of the auto play toggles: a player without a saved record starts with the toggles their
// subscriptions cover.
class AutoPlayStateBuilder : public StateProvider<AutoPlayState> {
public:
    using Dependencies = engine::TypeList<StatesMigrator&, StatesSerializer&, game::LocalSaveProvider&,
                                          INoAdsProvider&, IAutoPlayProvider&>;

    AutoPlayStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                         game::LocalSaveProvider& localSaveProvider, INoAdsProvider& noAds,
                         IAutoPlayProvider& autoPlay);

protected:
    // All off without the speedy pass; with it the five it covers, and with no-ads also ads and revive.
    std::unique_ptr<AutoPlayState> MakeDefaultState() override;

private:
    INoAdsProvider& _noAds;
    IAutoPlayProvider& _autoPlay;
};

}  // namespace game
