/*
 * Turns configured stats into upgraders, leaving out those that cannot be bought in the current
 * run. Get makes the upgrader first and only then hands it to a group, so an unavailable stat
 * never creates one. Availability is judged from the offer, the locks, the chapters this run can
 * still reach and the next price. Groups stay in the factory's map, so several settings with one
 * tag receive the same shared object.
 */
#include "game/Meta/AutoPlay/StatUpgrade/StatUpgraderFactory.h"

#include <string>
#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/ParamAvailability/ParamAvailabilityResolver.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/RunRecord/Experience/ExperienceEvents.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"

namespace game {

std::unique_ptr<StatUpgraderFactory> StatUpgraderFactory::Create(engine::Container& resolver) {
    // The initializers follow the field order of the struct. The services fetched with TryResolve
    // may be null, which is why the availability resolver, the level and the stat utility are
    // tested before use.
    auto services = std::make_shared<const AutoStatUpgraderServices>(AutoStatUpgraderServices{
        resolver.Resolve<engine::ISubscriber<ExperienceCountChanged>>(),
        resolver.Resolve<engine::IPublisher<StatUpgradedEvent>>(), resolver.Resolve<LazyPlayer>(),
        resolver.Resolve<IdleParamsConfig>(), resolver.TryResolve<ParamAvailabilityResolver>(),
        resolver.Resolve<IdleLevelDataHolder>(), resolver.Resolve<LoadingConfig>(),
        resolver.TryResolve<Level>(), resolver.Resolve<IdleProgressionController>(),
        resolver.TryResolve<IdleStatUtil>(), resolver.Resolve<AutoPlayConfig>()});
    auto factory = std::make_unique<StatUpgraderFactory>(*services);
    // The factory and its upgraders refer to the object behind this pointer. Moving the pointer
    // leaves that object in place, so the reference taken in the constructor stays valid.
    factory->_owned = std::move(services);
    return factory;
}

std::unique_ptr<IAutoStatUpgrader> StatUpgraderFactory::Make(ParamType param) const {
    const IdleParamsConfig& params = _services.ParamsConfig;
    switch (param) {
        case ParamType::MaxHealth:
            if (IsUnavailableInCurrentRun(param, params[param])) return nullptr;
            return std::make_unique<GenericUpgraderByPriority>(_services, param);
        case ParamType::AttackSpeed:
            // Attack speed is left out only if the damage multiplier cannot be bought either,
            // since the upgrader moves on to it. Both checks ask for the offer of the attack speed
            // parameter; the locks and the price are those of the booster passed.
            if (IsUnavailableInCurrentRun(param, params[param]) &&
                IsUnavailableInCurrentRun(param, params.DamageMultiplier.Get()))
                return nullptr;
            return std::make_unique<AttackSpeedUpgrader>(_services);
        case ParamType::Damage:
        case ParamType::CriticalHitChance:
        case ParamType::CriticalHitMultiplier:
            if (IsUnavailableInCurrentRun(param, params[param])) return nullptr;
            return std::make_unique<GenericDpsUpgrader>(_services, param);
        case ParamType::ExperienceModifier: {
            const LevelMode mode = _services.LevelData.Mode;
            if (mode != LevelMode::Main && mode != LevelMode::Hard) return nullptr;
            if (IsUnavailableInCurrentRun(param, params[param])) return nullptr;
            return std::make_unique<ExperienceModifierUpgrader>(_services);
        }
        case ParamType::HealthChangeCount:
            if (IsUnavailableInCurrentRun(param, params[param])) return nullptr;
            return std::make_unique<RegenUpgrader>(_services);
        default:
            return nullptr;
    }
}

std::shared_ptr<IAutoStatUpgrader> StatUpgraderFactory::Get(const StatUpgradeSetting& setting) {
    std::unique_ptr<IAutoStatUpgrader> upgrader = Make(setting.Param);
    if (!upgrader) return nullptr;
    if (setting.Group == StatUpgraderGroupTag::None) return upgrader;
    return GetGroup(setting.Group, std::move(upgrader));
}

std::shared_ptr<IAutoStatUpgrader> StatUpgraderFactory::GetGroup(
    StatUpgraderGroupTag tag, std::unique_ptr<IAutoStatUpgrader> upgrader) {
    // The interface derives virtually from IAutoStatUpgrader, so a static_cast down to it would
    // not compile.
    auto* byPriority = dynamic_cast<IAutoStatUpgraderByPriority*>(upgrader.get());
    if (!byPriority) {
        const IAutoStatUpgrader& made = *upgrader;
        engine::Log::Error("Can't add " + LocalizationExtensions::ShortTypeName(typeid(made)) + " to group " +
                           engine::EnumToString(tag) +
                           " because it doesn't have Priority property and can't be compared to other stats");
        return nullptr;
    }
    // The index operator inserts an empty entry for a new tag, which the branches below fill or
    // remove.
    std::shared_ptr<StatUpgraderGroup>& group = _groups[tag];
    if (!group) {
        if (tag == StatUpgraderGroupTag::Dps) {
            group = std::make_shared<DpsUpgraderGroup>();
        } else if (tag == StatUpgraderGroupTag::Health) {
            auto health = std::make_shared<HealthUpgraderGroup>();
            // Without these references the health group never wants to buy, so they are set before
            // the group is stored.
            health->Init(_services.Progression, _services.ParamsConfig, _services.Config);
            group = std::move(health);
        } else {
            // Removes the empty entry inserted above; the group reference must not be used after
            // this.
            _groups.erase(tag);
            throw engine::ArgumentException("Unsupported upgrader group: " + engine::EnumToString(tag));
        }
    }
    // Ownership passes to the same object seen through its other interface. Releasing first keeps
    // two owners from deleting it, and doing so only here lets the error paths above still free
    // the upgrader.
    upgrader.release();
    group->Add(std::unique_ptr<IAutoStatUpgraderByPriority>(byPriority));
    return group;
}

bool StatUpgraderFactory::IsUnavailableInCurrentRun(ParamType param,
                                                    const ParamModificatorBoosterData* booster) const {
    if (!booster) return true;
    if (_services.Availability) {
        if (!_services.Availability->IsParamAvailableForUpgrade(param)) return true;
        // The wave lock is judged separately because one that opens within this run does not rule
        // the stat out.
        if (WillBeLockedByWaveInCurrentRun(booster)) return true;
        const Lock* lock = nullptr;
        if (_services.Availability->IsLocked(booster, true, lock)) return true;
    }
    return !NextPriceCount(_services.Progression, booster);
}

bool StatUpgraderFactory::WillBeLockedByWaveInCurrentRun(const ParamModificatorBoosterData* booster) const {
    if (!_services.Availability || !booster) return false;
    int wave = 0;
    _services.Availability->IsLockedByWave(booster, wave);
    const Lock* lock = nullptr;
    // Only the wave number is used from the call above. Without a positive wave, or if the booster
    // is not locked now, no wave stands in the way.
    if (wave <= 0 || !_services.Availability->IsLocked(booster, false, lock)) return false;
    auto* scenario = _services.BattleLevel
                         ? dynamic_cast<IdleLevelScenario*>(_services.BattleLevel->LevelScenario())
                         : nullptr;
    // With no idle scenario the reachable chapters are unknown, so the present lock counts for the
    // whole run.
    if (!scenario) return true;
    const IdleChapterConfig& chapters = _services.Loading.GetChaptersConfig(_services.LevelData.Mode);
    const std::optional<WaveProgressEntry> current = scenario->CurrentWave();
    std::int32_t a = 0;
    std::int32_t b = 0;
    chapters.GetChapterByWaveIndex(current ? current->GlobalIndex : 0, a);
    chapters.GetChapterByWaveIndex(wave, b);
    // With the run in chapter 2 and the unlocking wave in chapter 4, leaving after each chapter
    // makes the stat unreachable. Leaving on a tier change does so only if the tiers of 2 and 4
    // differ, and a run that ends only on a loss can still get there.
    switch (chapters.ExitPlayModeCondition) {
        case ChapterExitCondition::ExitWhenTierChanged:
            return chapters.CheckChaptersTier(a, b);
        case ChapterExitCondition::ExitAfterEachChapter:
            return a != b;
        case ChapterExitCondition::OnLoseOnly:
            return false;
    }
    return false;
}

}  // namespace game
