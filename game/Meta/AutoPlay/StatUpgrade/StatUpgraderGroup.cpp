/*
 * Keeps competing upgraders and passes each purchase to the one with the highest priority. Add and
 * a completed Upgrade both end by choosing the current member again, which is a plain pointer into
 * the owned list.
 */
#include "game/Meta/AutoPlay/StatUpgrade/StatUpgraderGroup.h"

#include <algorithm>
#include <optional>

#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Meta/AutoPlay/StatUpgrade/AutoStatUpgrader.h"

namespace game {

void StatUpgraderGroup::Add(std::unique_ptr<IAutoStatUpgraderByPriority> member) {
    if (!member) return;
    member->UpdatePriority();
    _members.push_back(std::move(member));
    ChooseCurrent();
}

void StatUpgraderGroup::ChooseCurrent() {
    _current = nullptr;
    for (const auto& member : _members) {
        // Strictly higher only: ties stay with the member that joined first.
        if (!_current || member->Priority() > _current->Priority()) _current = member.get();
    }
}

bool StatUpgraderGroup::ShouldStop() {
    // An empty group counts as finished, because all_of is true for an empty range.
    return std::all_of(_members.begin(), _members.end(), [](const auto& m) { return m->ShouldStop(); });
}

engine::Task<void> StatUpgraderGroup::Upgrade(engine::CancellationToken token) {
    // Kept locally because an Add during the wait may choose another current member.
    IAutoStatUpgraderByPriority* current = _current;
    if (!current) co_return;
    co_await current->Upgrade(token);
    if (token.IsCancellationRequested()) co_return;
    if (current->ShouldStop()) {
        std::erase_if(_members, [current](const auto& m) { return m.get() == current; });
    }
    // One purchase can change the gain of the others, so all are recalculated. Choosing again also
    // replaces the pointer to a member just erased.
    for (const auto& member : _members) member->UpdatePriority();
    ChooseCurrent();
}

void HealthUpgraderGroup::Init(const IdleProgressionController& progression, const IdleParamsConfig& params,
                               const AutoPlayConfig& config) {
    _progression = &progression;
    _params = &params;
    _config = &config;
}

bool HealthUpgraderGroup::ShouldUpgrade() {
    if (!_progression || !_params || !_config) return false;
    const std::optional<float> health = NextPriceCount(*_progression, (*_params)[ParamType::MaxHealth]);
    if (!health) return false;
    const float divisor = _config->HealthCostThresholdDivisor;
    // At a damage price of 300 and a divisor of 3, health is bought at 90 but not at 100. The
    // damage multiplier stands in once damage has no price, and with neither left health is bought
    // freely.
    if (const std::optional<float> damage = NextPriceCount(*_progression, (*_params)[ParamType::Damage]))
        return *damage / divisor > *health;
    if (const std::optional<float> multiplier =
            NextPriceCount(*_progression, _params->DamageMultiplier.Get()))
        return *multiplier / divisor > *health;
    return true;
}

}  // namespace game
