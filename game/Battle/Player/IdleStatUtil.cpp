/*
 * Reads the player's stats as numbers and turns them into display text. GetStatValue is the
 * numeric path, and GetStatValueAfterUpgrade reuses it while trial stacks sit on the player's
 * effects holder. The text methods read the parameters again and add their own signs, units and
 * scaling, with FormatVal or Prettify writing the number. Values and levels of upgrades come from
 * the run's progression controller.
 */
#include "game/Battle/Player/IdleStatUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/di/Container.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerParameters.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/NumberFormatInfo.h"
#include "game/Utils/Formatting/NumberFormatter.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

// What the stat reads share. The parameters are a reference to the player's live ones, while
// weapon and slot are fixed at the moment of the read; the weapon is null when the player reports
// none with a maximum range.
struct PlayerValues {
    UnitParameters& parameters;
    const BaseWeaponCharacteristics* weapon;
    EquipType slot;
};

PlayerValues Read(LazyPlayer& lazy) {
    IPlayer& player = lazy.Value();
    const std::optional<WeaponInfo> range = player.WeaponWithMaxRange();
    const std::optional<WeaponInfo> damage = player.WeaponWithMaxDamage();
    return {player.Parameters(), range ? range->WeaponCharacteristics : nullptr,
            WeaponInfoExtensions::GetEquipType(damage)};
}

}  // namespace

IdleStatUtil::IdleStatUtil(engine::Container& objectResolver, IdleParamsConfig& statsConfig,
                           ILocalizationManager& localizationManager, LazyPlayer& player)
    : _objectResolver(&objectResolver),
      _statsConfig(&statsConfig),
      _localizationManager(&localizationManager),
      _player(&player) {}

IdleProgressionController& IdleStatUtil::ProgressionController() const {
    // The pointer is kept after the first resolve and not refreshed, so this object must not be
    // asked for upgrade values once that controller is gone.
    if (!_progressionController)
        _progressionController = &_objectResolver->Resolve<IdleProgressionController>();
    return *_progressionController;
}

float IdleStatUtil::GetStatValue(ParamType type) const {
    PlayerValues p = Read(*_player);
    switch (type) {
        case ParamType::MaxHealth:
            return p.parameters.MaxHealth();
        // Attack speed and damage give the same number, the cumulative damage, so upgrades of
        // either can be compared on one scale. Their texts differ: GetCurrentValue shows the bonus
        // bought for each.
        case ParamType::AttackSpeed:
        case ParamType::Damage:
            return GetCumulativeDamageValue();
        case ParamType::CriticalHitChance:
            // Without a weapon there is nothing to ask the critical stats for, so the value is 0.
            return p.weapon ? p.parameters.GetCriticalChance(p.weapon, p.slot) : 0.0f;
        case ParamType::CriticalHitMultiplier:
            return p.weapon ? p.parameters.GetCriticalHitMultiplier(p.weapon, p.slot) : 0.0f;
        case ParamType::AttackDistance:
            // This is the value bought in the run, taken from the stat's booster and not from the
            // player's parameters.
            return GetParamModificatorValue(ParamType::AttackDistance);
        case ParamType::ExperienceModifier:
            return p.parameters.ExpModifier();
        case ParamType::HealthChangeCount:
            return p.parameters.HpRegen();
        case ParamType::CoinModifier:
            return p.parameters.CoinModifier();
        case ParamType::ExperienceModifierPerWave:
            return p.parameters.ExpModifierPerWave();
        case ParamType::CoinModifierPerWave:
            return p.parameters.CoinModifierPerWave();
        case ParamType::PositiveEnergy:
            return static_cast<float>(p.parameters.GetAvailableEnergy());
        case ParamType::LevelScrollingSpeed:
            return p.parameters.LevelScrollingSpeedModifier();
        default:
            return 0.0f;
    }
}

float IdleStatUtil::GetStatValueAfterUpgrade(const ParamModificatorBoosterData* booster,
                                             ParamType stat) const {
    // Read once, before the trial starts, so the destructor takes back the same number of stacks
    // that the constructor added.
    const auto stacks = static_cast<float>(ProgressionController().GetUpgradeStacks(booster));
    // The trial stacks go back and the messages come back on however the read ends.
    struct Trial {
        PlayerBoosterEffectsHolder& holder;
        const ParamModificatorBoosterData* booster;
        float stacks;
        Trial(PlayerBoosterEffectsHolder& h, const ParamModificatorBoosterData* b, float s)
            : holder(h), booster(b), stacks(s) {
            // Silenced before the stacks go in and restored only after they are out, so listeners
            // hear neither half of the trial.
            holder.SilentEvents = true;
            holder.AddEffect(booster, nullptr, stacks, EquipType::None);
        }
        ~Trial() {
            holder.RemoveStacks(booster, stacks, EquipType::None);
            holder.SilentEvents = false;
        }
        // A copy would run the destructor a second time and remove stacks that were added once.
        Trial(const Trial&) = delete;
        Trial& operator=(const Trial&) = delete;
    } trial(_player->Value().PlayerBoosterEffectsHolder(), booster, stacks);
    // The result is computed before the trial is destroyed, so it includes the added stacks.
    return GetStatValue(stat);
}

float IdleStatUtil::GetParamModificatorValue(ParamType type) const {
    const ParamModificatorBoosterData* booster = (*_statsConfig)[type];
    if (!booster) return 0.0f;
    return ProgressionController().GetCurrentValue(booster);
}

float IdleStatUtil::GetCumulativeDamageValue() const {
    // Only PlayerParameters knows a cumulative damage; another kind of parameters gives 0.
    auto* parameters = dynamic_cast<PlayerParameters*>(&_player->Value().Parameters());
    return parameters ? parameters->GetCumulativeDamage() : 0.0f;
}

std::string IdleStatUtil::GetCurrentValue(ParamType type) const {
    // These texts need neither weapon nor slot, so they return before the player's weapons are
    // read.
    switch (type) {
        case ParamType::MaxHealth:
            return GetMaxHealth();
        case ParamType::AttackSpeed:
        case ParamType::Damage:
            return GetParamModificatorInPercent(type);
        default:
            break;
    }
    PlayerValues p = Read(*_player);
    switch (type) {
        case ParamType::CriticalHitChance:
            // The chance is printed as it stands, so 12.5 reads "12.50%".
            return FormatVal(p.parameters.GetCriticalChance(p.weapon, p.slot)) + "%";
        case ParamType::CriticalHitMultiplier:
            return "x" + FormatVal(p.parameters.GetCriticalHitMultiplier(p.weapon, p.slot));
        case ParamType::AttackDistance:
            return FormatVal(GetParamModificatorValue(ParamType::AttackDistance));
        case ParamType::ExperienceModifier:
            return "x" + FormatVal(p.parameters.ExpModifier());
        case ParamType::HealthChangeCount:
            return GetHealthChangeCount();
        case ParamType::CoinModifier:
            return "x" + FormatVal(p.parameters.CoinModifier());
        case ParamType::ExperienceModifierPerWave:
            return FormatVal(p.parameters.ExpModifierPerWave());
        case ParamType::CoinModifierPerWave:
            return FormatVal(p.parameters.CoinModifierPerWave());
        case ParamType::LevelScrollingSpeed:
            // This modifier is a fraction, unlike the critical chance, and is scaled here: 0.25
            // reads "25%".
            return FormatVal(p.parameters.LevelScrollingSpeedModifier() * 100.0f) + "%";
        default:
            return "0";
    }
}

std::string IdleStatUtil::GetCurrentValue(const ModifyingParametersBoosterData& boosterEffectData) const {
    // The booster's bought value as a signed percentage or as a multiplier. A value of 0.25 gives
    // "+25%" or "x1.25", and -0.25 gives "-25%" or "x0.75". The sign is written by hand because
    // the number is made absolute first; 0 gets a plus.
    auto valueText = [&]() {
        const auto* booster = dynamic_cast<const ParamModificatorBoosterData*>(&boosterEffectData);
        const float v = booster ? ProgressionController().GetCurrentValue(booster) : 0.0f;
        if (boosterEffectData.DisplayAsPtc())
            return std::string(v >= 0 ? "+" : "-") + FormatVal(std::fabs(v) * 100.0f) + "%";
        return "x" + FormatVal(v + 1.0f);
    };
    // Attack speed and damage show the bonus alone, and regeneration shows the player's total with
    // the bonus in brackets. Other types fall back to the text of the stat, which ignores the
    // booster passed in.
    switch (boosterEffectData.parameterType) {
        case ParamType::AttackSpeed:
        case ParamType::Damage:
            return valueText();
        case ParamType::HealthChangeCount:
            return GetCurrentValue(ParamType::HealthChangeCount) + " (" + valueText() + ")";
        default:
            return GetCurrentValue(boosterEffectData.parameterType);
    }
}

std::string IdleStatUtil::GetMaxHealth() const {
    const float h = _player->Value().Parameters().MaxHealth();
    // The limit itself still prints in full, as "1000000"; only values above it are shortened.
    if (h > MaxNotFormattedHealth) return FormatExtensions::Prettify(h, false, false, false);
    return NumberFormatter::Format(h, "F0", NumberFormatInfo::Invariant());
}

std::string IdleStatUtil::GetHealthChangeCount() const {
    const float r = _player->Value().Parameters().HpRegen();
    const std::string value = FormatExtensions::Prettify(r, false, false, r >= 100.0f);
    // The localized text is a pattern that receives the number, so its wording and word order
    // belong to the translation.
    return StringFormat::Format(_localizationManager->Localize(PerSec), {FormatArg(value)});
}

std::string IdleStatUtil::GetParamModificatorInPercent(ParamType type) const {
    return "+" + FormatVal(GetParamModificatorValue(type) * 100.0f) + "%";
}

std::string IdleStatUtil::GetCumulativeDamage() const {
    const float d = GetCumulativeDamageValue();
    return FormatExtensions::Prettify(d, false, false, d < 10000.0f);
}

std::string IdleStatUtil::FormatVal(float val) {
    const float rounded = std::nearbyint(val);
    // The tolerance grows with the value, so rounding noise from scaling does not bring out
    // decimals: 15.000001 is within 0.000015 of 15 and prints "15", while 12.5 prints "12.50". The
    // tiny lower bound is for zero, where the relative part is 0 and the strict comparison below
    // would fail, giving "0.00".
    const float tolerance = std::max(0.000001f * std::max(std::fabs(val), std::fabs(rounded)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    const bool whole = std::fabs(rounded - val) < tolerance;
    return NumberFormatter::Format(val, whole ? "F0" : "F2", NumberFormatInfo::Invariant());
}

std::int32_t IdleStatUtil::GetAnalyticsLevel(ParamType type) const {
    // A type without a booster yields null here, which the other overload turns into 0.
    return GetAnalyticsLevel((*_statsConfig)[type]);
}

std::int32_t IdleStatUtil::GetAnalyticsLevel(const ParamModificatorBoosterData* booster) const {
    if (!booster) return 0;
    return ProgressionController().GetLevel(booster);
}

}  // namespace game
