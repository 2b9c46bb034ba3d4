/*
 * Sells stat upgrades during a run against run experience. The constructor turns each configured
 * stat entry that has a player booster into a progression keyed by the booster's address, and the
 * queries look that progression up. A progression walks its table rows by level: the row at the
 * current level gives the next price and the stacks to grant, and moving past the last row means
 * the maximum. TryUpgrade joins the parts: it reads price and stacks, spends, adds the effect to
 * the player, raises the level and then publishes the event.
 */
#include "game/Battle/RunRecord/IdleProgressionController.h"

#include <string>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/Units/Unit.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/IdleProgressionConfig.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

IdleProgressionController::IdleProgression::IdleProgression(std::vector<const IIdleProgressionConfig*> config,
                                                            const GameResourceBase& res)
    : _config(std::move(config)), _res(&res) {
    // Prices level 0 right away. With an empty table the progression is already at its maximum, so
    // no price is built.
    BuildPrice();
}

void IdleProgressionController::IdleProgression::BuildPrice() {
    _nextPrice.price.clear();
    if (IsMaxLvl()) return;
    // Amounts are all priced in the one resource given to the constructor; the row's own resource
    // id is ignored.
    for (const auto& [id, amount] : _config[static_cast<std::size_t>(_level)]->Resources()) {
        (void)id;
        _nextPrice.price.emplace_back(*_res, static_cast<std::uint32_t>(amount));
    }
}

const PriceData* IdleProgressionController::IdleProgression::GetNextPrice() const {
    return IsMaxLvl() ? nullptr : &_nextPrice;
}

std::int32_t IdleProgressionController::IdleProgression::GetUpgradeStacks() const {
    // At the maximum _level equals the row count, so the index below would run past the table.
    ENGINE_ASSERT(!IsMaxLvl(), "no upgrade above the last level");
    return _config[static_cast<std::size_t>(_level)]->Stacks();
}

void IdleProgressionController::IdleProgression::IncreaseLevel() {
    // Must come before the level rises, since the stacks belong to the row being bought. With rows
    // of 2 and 3 stacks, the first purchase gives 2 stacks at level 1 and the second gives 5 at
    // level 2, the maximum.
    _currentStacks += GetUpgradeStacks();
    ++_level;
    BuildPrice();
}

std::int32_t IdleProgressionController::IdleProgression::GetCurrentStacks() const {
    return _currentStacks;
}

IdleProgressionController::IdleProgressionController(IDefinitionsProvider& definitions,
                                                     engine::IPublisher<UpgradeAppliedEvent>& publisher,
                                                     IdleParamsConfig& idleParamsConfig,
                                                     IdleExperienceController& idleExperienceController)
    : _definitions(&definitions),
      _idleExperienceController(&idleExperienceController),
      _publisher(&publisher),
      _idleParamsConfig(&idleParamsConfig) {
    // Fetched before the loop because each progression keeps a pointer to this resource.
    _res = &_definitions->Get<GameResourceBase>(ExperienceResource::ExperienceResourceName);
    for (const StatParamConfig& entry : _idleParamsConfig->Stats) {
        const ParamModificatorBoosterData* booster = entry.PlayerBooster.Get();
        if (!booster) continue;
        // Without this check emplace would silently keep the first entry of a repeated booster.
        if (_progressions.contains(booster)) {
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            entry.PlayerBooster.Id());
        }
        _progressions.emplace(
            booster,
            IdleProgression(StatParamConfigExtensions::GetProgressionConfig(entry, *_definitions), *_res));
    }
}

const IdleProgressionController::IdleProgression& IdleProgressionController::Progression(
    const BoosterEffectData* booster) const {
    auto found = _progressions.find(booster);
    ENGINE_ASSERT(found != _progressions.end(), "not a stat booster: ask IsStatBooster first");
    // Should the assertion let execution continue, this keeps end() from being dereferenced.
    if (found == _progressions.end())
        throw engine::KeyNotFoundException("The booster has no in-run progression");
    return found->second;
}

bool IdleProgressionController::IsStatBooster(const BoosterEffectData* booster) const {
    return _progressions.contains(booster);
}

bool IdleProgressionController::IsMaxLvl(const BoosterEffectData* booster) const {
    return Progression(booster).IsMaxLvl();
}

std::int32_t IdleProgressionController::GetLevel(const BoosterEffectData* booster) const {
    return Progression(booster).GetCurrentLevel();
}

const PriceData* IdleProgressionController::GetNextPrice(const BoosterEffectData* booster) const {
    return Progression(booster).GetNextPrice();
}

bool IdleProgressionController::CanUpgrade(const PriceData* price) const {
    // A row without a price is refused at load; one made in code cannot be bought.
    if (!price || price->price.empty()) return false;
    return _idleExperienceController->Has(static_cast<float>(price->price.front().count));
}

std::int32_t IdleProgressionController::GetUpgradeStacks(const BoosterEffectData* booster) const {
    return Progression(booster).GetUpgradeStacks();
}

std::int32_t IdleProgressionController::GetCurrentStacks(const BoosterEffectData* booster) const {
    return Progression(booster).GetCurrentStacks();
}

float IdleProgressionController::GetCurrentValue(const ParamModificatorBoosterData* booster) const {
    // A booster value of 0.5 with 5 stacks gives 2.5; before the first purchase the result is 0.
    return booster->value * static_cast<float>(GetCurrentStacks(booster));
}

bool IdleProgressionController::TryUpgrade(Unit& player, const BoosterEffectData* booster) {
    if (IsMaxLvl(booster)) return false;
    const PriceData* price = GetNextPrice(booster);
    if (!CanUpgrade(price)) return false;
    // Read before IncreaseLevel, after which the same call would answer for the following row.
    const std::int32_t stacks = GetUpgradeStacks(booster);
    // Nothing is granted when the spend is refused.
    if (!_idleExperienceController->TrySpend(static_cast<float>(price->price.front().count))) return false;
    player.AddEffect(booster, static_cast<float>(stacks), EquipType::None);
    // The visual is optional: a player that does not implement the spawner is upgraded without it.
    if (auto* visual = dynamic_cast<IStatUpgradeEffectSpawner*>(&player)) visual->SpawnUpgradeStatsEffect();
    // Rebuilds the price that the local pointer refers to, so it must not be read below. Runs
    // before the publish so that a subscriber asking for level, price or stacks gets the new
    // state. The find cannot miss, as IsMaxLvl above throws for an unknown booster.
    _progressions.find(booster)->second.IncreaseLevel();
    _publisher->Publish(UpgradeAppliedEvent{booster, stacks});
    return true;
}

}  // namespace game
