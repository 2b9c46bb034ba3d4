/*
 * Multiplies the trees' total spending by the configured rate; the share is linear, with no offset
 * or cap.
 */
#include "game/Meta/Might/TreeProgressionMightProvider.h"

#include "game/Progress/TreeProgression/Core/ITreeProgressionModule.h"

namespace game {

TreeProgressionMightProvider::TreeProgressionMightProvider(
    engine::ISubscriber<FeatureChangeEvent>& featureChanged, const TreeProgressionMightConfig& config,
    const ITreeProgressionModule* treeProgression)
    : MightProviderBase(featureChanged, config), _treeProgression(treeProgression) {}

float TreeProgressionMightProvider::CalculateMight() {
    // The module pointer is optional, so it is tested before the spending is read.
    if (!_treeProgression) return 0.0f;
    return Config.ModifierPerSpentCPU * static_cast<float>(_treeProgression->GetTotalCurrencySpent());
}

}  // namespace game
