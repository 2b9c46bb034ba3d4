/*
 * Computes combat mastery's might as two independent sums, one from the journey index and one from
 * the buffs chosen in the part ladders. The constructor checks the block weights against the
 * module's wave blocks, so a record that is too short fails when the provider is built and not at
 * the first read. Both sums read the module afresh; caching is left to the base class.
 */
#include "game/Meta/Might/CombatMasteryMightProvider.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/Exceptions.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"

namespace game {

CombatMasteryMightProvider::CombatMasteryMightProvider(
    engine::ISubscriber<FeatureChangeEvent>& featureChanged, const CombatMasteryMightConfig& config,
    const CombatMasteryModule* combatMastery)
    : MightProviderBase(featureChanged, config), _combatMastery(combatMastery) {
    // Without the module there are no blocks to compare with, so the record goes unchecked.
    if (!_combatMastery) return;
    const std::size_t blocks = _combatMastery->Config().MasteryLevelsBlock.size();
    // Surplus weights are accepted; they are never reached, because the block position stops at
    // the last block.
    if (Config.MasteryPerNodeChapter.size() < blocks)
        throw engine::InvalidOperationException(std::string(CombatMasteryMightConfig::TypeName) + " " +
                                                Config.Id() + ": the field MasteryPerNodeChapter holds " +
                                                std::to_string(Config.MasteryPerNodeChapter.size()) +
                                                " weights for " + std::to_string(blocks) + " wave blocks");
}

float CombatMasteryMightProvider::GlobalJourneyMight() const {
    if (!_combatMastery) return 0.0f;
    const auto& journey = _combatMastery->Config().GlobalProgression;
    if (journey.empty()) return 0.0f;
    const std::int32_t c = _combatMastery->CurrentMasteryIndex();
    // Only the gap between the current step's requirement and the previous one's counts. Clamping
    // both indexes to 0 makes the gap 0 for an index of 0 or -1, so the first step adds nothing.
    // At index 2 with requirements 5, 10 and 18, the default coefficients give 1500 × 3^1.25 × 8,
    // about 47,400.
    const float a =
        static_cast<float>(journey[static_cast<std::size_t>(std::max(c, 0))].RequiredMasteryLevels);
    const float b =
        static_cast<float>(journey[static_cast<std::size_t>(std::max(c - 1, 0))].RequiredMasteryLevels);
    return Config.MasteryPerJourneyPoint * std::pow(static_cast<float>(c + 1), Config.MasteryGrowthSpeed) *
           (a - b);
}

float CombatMasteryMightProvider::PartsMasteryMight() const {
    if (!_combatMastery) return 0.0f;
    const CombatMasteryMainConfig& config = _combatMastery->Config();
    const auto& blocks = config.MasteryLevelsBlock;
    float might = 0.0f;
    auto addKind = [&](const auto& kind) {
        for (const auto& entry : kind.Entries) {
            const MasteryPartProgress* progress = _combatMastery->FindProgress(entry.Group.Id());
            const std::size_t levels = entry.Progression.Steps.size();
            std::size_t block = 0;
            // The ladder's last step is left out, so a ladder of one step or none adds nothing.
            for (std::size_t i = 0; i + 1 < levels; ++i) {
                // A group without progress, or with fewer recorded steps than its ladder, adds
                // nothing for the absent ones. The bound on the weights matters when there are no
                // wave blocks: the constructor then accepts an empty list, while the position is
                // still 0.
                if (progress && i < progress->Steps.size() &&
                    progress->Steps[i].Selection != MasteryPartBuffSelection::NotSelected &&
                    block < Config.MasteryPerNodeChapter.size())
                    might += Config.MasteryPerNodeChapter[block];
                // The block's divider follows its cap's level.
                if (block + 1 < blocks.size() &&
                    static_cast<std::int32_t>(i + 1) >= blocks[block].MaxPartMastery)
                    ++block;
            }
        }
    };
    const CombatMasteryProgressionConfig& ladders = config.Progression();
    addKind(ladders.WeaponsMastery);
    addKind(ladders.ChairMastery);
    addKind(ladders.GadgetsMastery);
    return might;
}

}  // namespace game
