#include "game/Cheats/CheatService.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "game/BattleSession/Idle/BattleRunData.h"
#include "game/Settings/GameSettingsModule.h"
#include "game/Units/DamageParams.h"
#include "game/Units/Health.h"
#include "game/Units/Players/IPlayer.h"
#include "game/Units/Unit.h"

namespace game {

namespace {
constexpr std::string_view kCheatSource = "cheat";
}

void CheatService::Fail(std::string_view command) {
    throw engine::NotImplementedException("The developer console's " + std::string(command) +
                                          " is not built in");
}

BattleRunData* CheatService::RunData() const {
    return _resolver.TryResolve<BattleRunData>();
}

Health& CheatService::PlayerHealth() const {
    IPlayer* player = _resolver.TryResolve<IPlayer>();
    Unit* unit = dynamic_cast<Unit*>(player);
    Health* health = unit ? unit->Health() : nullptr;
    if (!health) throw engine::InvalidOperationException("No battle player with a health to change");
    return *health;
}

bool CheatService::IsImmortal() const {
    const BattleRunData* data = RunData();
    return data && data->CheatImmortal;
}

bool CheatService::MaxDamageEnabled() const {
    const BattleRunData* data = RunData();
    return data && data->CheatMaxDamage;
}

bool CheatService::InfinityRerollEnabled() const {
    const BattleRunData* data = RunData();
    return data && data->CheatInfinityReroll;
}

LanguageType CheatService::Language() const {
    const GameSettingsModule* settings = _resolver.TryResolve<GameSettingsModule>();
    return settings ? settings->Language() : LanguageType::en;
}

void CheatService::ChangeLanguage(LanguageType language) {
    _resolver.Resolve<GameSettingsModule>().SetLanguage(language, true);
}

void CheatService::SetImmortal(bool value) {
    PlayerHealth().CanIgnoreDamage = value;
    if (BattleRunData* data = RunData()) data->CheatImmortal = value;
}

void CheatService::EnableInfinityReroll(bool value) {
    if (BattleRunData* data = RunData()) data->CheatInfinityReroll = value;
}

void CheatService::SetHealth(float targetHealth) {
    Health& health = PlayerHealth();
    const float target = std::clamp(targetHealth, 0.0f, 100.0f) / 100.0f * health.MaxValue();
    const float current = health.Value();
    if (target >= current) {
        // Already there: no heal, which a dead player would refuse with a warning.
        if (target > current) health.SetHeal(target - current, false);
        return;
    }
    const float damage = current - target;
    Unit* player = dynamic_cast<Unit*>(_resolver.TryResolve<IPlayer>());
    health.SetDamage(DamageParams(damage, damage, false, DamageType::Weapon, kCheatSource, kCheatSource,
                                  player, player, nullptr, EquipType::None));
}

}  // namespace game
