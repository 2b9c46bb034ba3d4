/*
 * Builds new artifacts, exposes their effects and completes those read from a save, where the
 * effects are absent until the context's factory restores them.
 */
#include "game/Progress/Artifacts/Data/ArtifactData.h"

#include <utility>

#include "engine/core/Clock.h"
#include "game/Progress/Artifacts/Core/ArtifactsCreateHelper.h"

namespace game {

ArtifactData::ArtifactData(std::int32_t lvl, game::ArtifactType type, game::RarityType rarity,
                           ArtifactStatData baseStat, std::vector<ArtifactStatData> extraStats)
    : Lvl(lvl),
      ArtifactType(type),
      RarityType(rarity),
      BaseStat(std::move(baseStat)),
      ExtraStats(std::move(extraStats)),
      ReceiptDate(engine::Clock::UtcNow()) {}

// The pointers lead into this artifact's own stats, so they hold only while it lives and
// ExtraStats is not changed.
std::vector<const EffectToApply*> ArtifactData::GetEffects() const {
    std::vector<const EffectToApply*> effects;
    effects.reserve(ExtraStats.size() + 1);
    ForEachEffect([&effects](const EffectToApply& effect) { effects.push_back(&effect); });
    return effects;
}

void ArtifactData::OnDeserialized(const engine::SerializationContext& context) {
    if (ReceiptDate.Ticks() == 0)
        ReceiptDate = engine::Clock::UtcNow();
    else if (ReceiptDate.Kind() != engine::DateTimeKind::Utc)
        ReceiptDate = engine::DateTime::SpecifyKind(ReceiptDate, engine::DateTimeKind::Utc);
    // The factory is optional: with none in the context, the effects stay as the reader left them.
    if (ArtifactsCreateHelper* helper = context.Find<ArtifactsCreateHelper>())
        helper->LoadNonSerialisedArtifactInfo(*this);
}

}  // namespace game
