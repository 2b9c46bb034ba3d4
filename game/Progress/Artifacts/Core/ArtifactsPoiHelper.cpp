/*
 * Answers badge questions from the module's live state and tells listeners when to ask again. Bank
 * and quality events and two resources' count changes end in Raise, which passes them on through
 * StateChanged. The event carries just the part, not the badge's value, so a listener calls the
 * query methods afterwards.
 */
#include "game/Progress/Artifacts/Core/ArtifactsPoiHelper.h"

#include <string>

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Progress/Artifacts/Core/ArtifactsModule.h"

namespace game {

ArtifactsPoiHelper::ArtifactsPoiHelper(ArtifactsModule& module,
                                       engine::ISubscriber<GameResourceCountChanged>* resourceChanged)
    : _module(module) {
    _bank = _module.Bank().OnStateChanged.Subscribe([this] { Raise(ArtifactsEntity::Bank); });
    _quality =
        _module.QualitySettings().OnStateChanged.Subscribe([this] { Raise(ArtifactsEntity::Quality); });
    if (resourceChanged) {
        const std::string essence = _module.Config().EssenceResource.Id();
        const std::string tokens = _module.Config().RouletteResource.Id();
        // The callback holds its own copies of the ids. Essence decides whether an upgrade is
        // affordable, so its change is raised as Quality.
        _resources.emplace(
            resourceChanged->Subscribe([this, essence, tokens](const GameResourceCountChanged& e) {
                if (!e.Resource) return;
                if (e.Resource->Id() == essence)
                    Raise(ArtifactsEntity::Quality);
                else if (e.Resource->Id() == tokens)
                    Raise(ArtifactsEntity::Global);
            }));
    }
}

// The callbacks capture this, so their subscriptions must end before the helper does; the
// destructor also calls this.
void ArtifactsPoiHelper::Dispose() {
    _bank.Dispose();
    _quality.Dispose();
    _resources.reset();
    StateChanged.Clear();
}

void ArtifactsPoiHelper::Raise(ArtifactsEntity entity) {
    StateChanged.Invoke(entity);
    // Quality yields two calls, Quality then Global, while Global yields one, so an overall badge
    // can listen for Global alone.
    if (entity != ArtifactsEntity::Global) StateChanged.Invoke(ArtifactsEntity::Global);
}

bool ArtifactsPoiHelper::BankPoi() {
    return _module.Bank().CanGetAny();
}

bool ArtifactsPoiHelper::QualityPoi() {
    ArtifactsQuality& quality = _module.QualitySettings();
    return (quality.CanUpgrade() && !quality.IsUpgrading()) || quality.ShouldShowUpgradePoi();
}

bool ArtifactsPoiHelper::ArtifactsInfoPoi() {
    return !_module.State().ArtifactsInfoSeen;
}

bool ArtifactsPoiHelper::ArtifactsPoi() {
    return BankPoi() || TasksPoi() || _module.CanRoll() || QualityPoi() || ArtifactsInfoPoi();
}

bool ArtifactsPoiHelper::GlobalPoi() {
    return _module.IsUnlocked() && (ArtifactsPoi() || BundlesPoi());
}

void ArtifactsPoiHelper::SetArtifactsInfoSeen() {
    _module.State().ArtifactsInfoSeen = true;
    Raise(ArtifactsEntity::Global);
}

}  // namespace game
