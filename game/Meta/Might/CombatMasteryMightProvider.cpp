#include "game/Meta/Might/CombatMasteryMightProvider.h"

#include "game/Progress/CombatMastership/Core/ICombatMasteryModule.h"

namespace game {

CombatMasteryMightProvider::CombatMasteryMightProvider(
    engine::ISubscriber<FeatureChangeEvent>& featureChanged, const ICombatMasteryModule* combatMastery)
    : MightProviderBase(featureChanged), _combatMastery(combatMastery) {}

float CombatMasteryMightProvider::CalculateMight() {
    return _combatMastery ? _combatMastery->GetMasteryMight() : 0.0f;
}

}  // namespace game
