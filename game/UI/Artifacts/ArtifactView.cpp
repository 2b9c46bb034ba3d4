/*
 * Fills an artifact card and works out how its stats compare with another artifact's. Both SetUp
 * overloads go through SetUpArtifactBaseInfo for the rarity, level, slot and base stat, then walk
 * the stat rows by index. The plain overload marks everything Equal; the comparing one takes its
 * marks from CompareStats and CompareExtraStat, which both rest on Comparable. Scene references
 * are checked before use, so a card may lack some of its widgets.
 */
#include "game/UI/Artifacts/ArtifactView.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/UI/Artifacts/ArtifactRarityColors.h"

namespace game {

namespace {

// Null both when the effect has no booster and when its booster is not a parameter modifier;
// Comparable relies on this to turn such stats down.
const ModifyingParametersBoosterData* ModifierOf(const EffectToApply& stat) {
    const BoosterEffectData* booster = stat.Effect.Get();
    return booster ? booster->AsParametersModifier() : nullptr;
}

}  // namespace

bool ArtifactView::Comparable(const EffectToApply& stat, const EffectToApply& other) {
    const ModifyingParametersBoosterData* a = ModifierOf(stat);
    const ModifyingParametersBoosterData* b = ModifierOf(other);
    return a && b && a->parameterType == b->parameterType && a->modificationType == b->modificationType;
}

ArtifactView::Diff ArtifactView::CompareStats(const EffectToApply& stat, const EffectToApply& other) {
    // Passing this check also guarantees that the ModifierOf results below are not null.
    if (!Comparable(stat, other)) return Diff::Equal;
    // The size of the stat, not its stack count alone: two boosters of one parameter may differ per stack.
    const float mine = ModifierOf(stat)->value * static_cast<float>(stat.Stacks);
    const float theirs = ModifierOf(other)->value * static_cast<float>(other.Stacks);
    // A value of 2 at 3 stacks against 5 at 1 stack gives 6 against 5, so the first is Better
    // although it is smaller per stack.
    if (mine > theirs) return Diff::Better;
    if (mine < theirs) return Diff::Worse;
    return Diff::Equal;
}

ArtifactView::Diff ArtifactView::CompareExtraStat(const EffectToApply& stat, const ArtifactData& other) {
    for (const ArtifactStatData& candidate : other.ExtraStats)
        if (Comparable(stat, candidate.Effect)) return CompareStats(stat, candidate.Effect);
    // A stat with no counterpart on the other artifact reads as Equal, not as Better.
    return Diff::Equal;
}

void ArtifactView::SetUpArtifactBaseInfo(const std::shared_ptr<ArtifactData>& artifactData, Diff diff) {
    if (!artifactData) return;
    const ArtifactData& a = *artifactData;
    const std::string rarityKey = "RarityType_" + engine::EnumToString(a.RarityType);
    if (engine::Text* rarity = _rarity.Get())
        rarity->SetText(_localization ? _localization->Localize(rarityKey) : rarityKey);
    if (engine::Image* tab = _rarityTabBack.Get())
        tab->SetSprite("Rarity_Tab_" + engine::EnumToString(a.RarityType));
    if (engine::Image* back = _rarityBack.Get()) back->SetColor(ArtifactRarityColors::Of(a.RarityType));
    if (engine::Text* name = _artifactName.Get()) name->SetText("Lvl " + std::to_string(a.Lvl));
    if (ArtifactStatView* base = _baseStat.Get())
        base->SetUpArtifactStatView(&a.BaseStat.Effect, true, diff, a.BaseStat.RarityType);
    if (ArtifactSlot* slot = _slot.Get()) slot->SetUp(artifactData);
}

void ArtifactView::SetUp(const std::shared_ptr<ArtifactData>& artifactData) {
    SetUpArtifactBaseInfo(artifactData, Diff::Equal);
    // Runs ahead of the null check, so a card given no artifact still loses its new marker.
    if (engine::SceneObject* marker = _new.Get()) marker->SetActive(false);
    if (!artifactData) return;
    // With 4 rows and 2 extra stats, rows 0 and 1 are filled and rows 2 and 3 are reset to
    // inactive, which clears what an earlier artifact left there. Extra stats beyond the last row
    // are not shown.
    for (std::size_t i = 0; i < _stats.size(); ++i) {
        ArtifactStatView* row = _stats[i].Get();
        if (!row) continue;
        if (i < artifactData->ExtraStats.size())
            row->SetUpArtifactStatView(&artifactData->ExtraStats[i].Effect, true, Diff::Equal,
                                       artifactData->ExtraStats[i].RarityType);
        else
            row->SetUpArtifactStatView(nullptr, false, Diff::Equal, RarityType::Common);
    }
}

void ArtifactView::SetUp(const std::shared_ptr<ArtifactData>& artifactData, const ArtifactData& comparingTo,
                         bool isNew) {
    // Must come first: the base stat is read below before SetUpArtifactBaseInfo makes its own null
    // check.
    if (!artifactData) return;
    SetUpArtifactBaseInfo(artifactData,
                          CompareStats(artifactData->BaseStat.Effect, comparingTo.BaseStat.Effect));
    if (engine::SceneObject* marker = _new.Get()) marker->SetActive(isNew);
    for (std::size_t i = 0; i < _stats.size(); ++i) {
        ArtifactStatView* row = _stats[i].Get();
        if (!row) continue;
        if (i < artifactData->ExtraStats.size()) {
            const ArtifactStatData& stat = artifactData->ExtraStats[i];
            row->SetUpArtifactStatView(&stat.Effect, true, CompareExtraStat(stat.Effect, comparingTo),
                                       stat.RarityType);
        } else {
            row->SetUpArtifactStatView(nullptr, false, Diff::Equal, RarityType::Common);
        }
    }
}

}  // namespace game
