#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/Artifacts/Data/ArtifactData.h"
#include "game/UI/Artifacts/ArtifactSlot.h"
#include "game/UI/Artifacts/ArtifactStatView.h"

namespace game {

class ILocalizationManager;

// The card of one artifact: its rarity, level, slot picture, base stat and a row per possible extra
// stat, alone or compared row by row with another artifact.
class ArtifactView : public engine::Component, public engine::Injectable<ArtifactView> {
public:
    static constexpr std::string_view TypeName = "ArtifactView";
    using Diff = ArtifactStatView::Diff;

    engine::Ref<engine::Text> _rarity;
    engine::Ref<engine::Text> _artifactName;
    engine::Ref<engine::Image> _rarityBack;
    engine::Ref<engine::Image> _rarityTabBack;
    engine::Ref<ArtifactStatView> _baseStat;
    std::vector<engine::Ref<ArtifactStatView>> _stats;
    engine::Ref<engine::SceneObject> _new;
    engine::Ref<ArtifactSlot> _slot;

    void Inject(ILocalizationManager* localization = nullptr) { _localization = localization; }

    void SetUp(const std::shared_ptr<ArtifactData>& artifactData);
    void SetUp(const std::shared_ptr<ArtifactData>& artifactData, const ArtifactData& comparingTo,
               bool isNew);
    void SetUpArtifactBaseInfo(const std::shared_ptr<ArtifactData>& artifactData, Diff diff);

    // Better, Equal or Worse when both are parameter boosters of the same parameter and modifier kind
    // (by value per stack times stacks); Equal otherwise.
    static Diff CompareStats(const EffectToApply& stat, const EffectToApply& other);
    static bool Comparable(const EffectToApply& stat, const EffectToApply& other);
    // The result against the first of the other artifact's extra stats comparable with this one.
    static Diff CompareExtraStat(const EffectToApply& stat, const ArtifactData& other);

    template <class V>
    void Visit(V& v) {
        v("_rarity", _rarity);
        v("_artifactName", _artifactName);
        v("_rarityBack", _rarityBack);
        v("_rarityTabBack", _rarityTabBack);
        v("_baseStat", _baseStat);
        v("_stats", _stats);
        v("_new", _new);
        v("_slot", _slot);
    }

private:
    ILocalizationManager* _localization = nullptr;
};

}  // namespace game
