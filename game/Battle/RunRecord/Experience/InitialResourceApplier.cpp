/*
 * Moves the start values held in IdleLevelDataHolder into the battle: experience through the run's
 * controller, coins through the resource intake. InitialResourceController::SetInitialResources
 * has to fill the holder first.
 */
#include "game/Battle/RunRecord/Experience/InitialResourceApplier.h"

#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

InitialResourceApplier::InitialResourceApplier(IdleLevelDataHolder& levelDataHolder,
                                               IdleExperienceController& experience,
                                               IBattleResourceController& battleResources,
                                               IDefinitionsProvider& definitions, LazyPlayer& player)
    : _levelDataHolder(levelDataHolder),
      _experience(experience),
      _battleResources(battleResources),
      _definitions(definitions),
      _player(player) {}

void InitialResourceApplier::ApplyInitialResources(std::string_view source) {
    InitialResourceValues& held = _levelDataHolder.InitialResources;
    if (held.Exp < 1 && held.Coins < 1 && held.Followers < 1) return;
    // AddExp multiplies by the player's experience modifier, so the held value must be the raw
    // one; storing the displayed value would apply the modifier twice.
    _experience.AddExp(static_cast<float>(held.Exp), _player.Value().Parameters());
    // Scaled by the battle's coin scalers like any coins collected in it, without rounding.
    const auto& coins = _definitions.Get<GameResourceBase>(CoinsResource::CoinsResourceName);
    _battleResources.Add(coins, static_cast<float>(held.Coins), source, true, false);
    // The reference points into the holder, so this empties the holder itself, and another call
    // gives nothing until it is filled again.
    held = {};
    InitialResourcesApplied = true;
}

}  // namespace game
