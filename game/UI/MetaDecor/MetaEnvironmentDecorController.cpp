/*
 * Builds the hub's 3D environments from prefabs and keeps at most one of the switchable ones
 * active. Init has to run first: it picks the tier environment from campaign progress,
 * instantiates everything under this object, injects the environments that need services, and
 * fills the list that Show walks. After that each screen switch is one Show call, while
 * DefaultDecor also settles the player character and the back part. The getters read components
 * found during Init and give null or an empty list when there are none.
 */
#include "game/UI/MetaDecor/MetaEnvironmentDecorController.h"

#include <memory>
#include <string>

#include "engine/async/WaitUntil.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Player/Character/CharacterAnimator.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/LevelPassStatistic/MainChapterProgress.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"

namespace game {

// Scans in list order and returns the first record of the tier, so a later duplicate is ignored
// even when the first one throws. The reference points into the config's own list.
const TierVisual& MetaEnvironmentDecorController::EnvironmentOf(const TiersVisualConfig& visuals,
                                                                PartTier tier) {
    const std::string tierName(engine::EnumName(tier));
    for (std::size_t i = 0; i < visuals._tierVisuals.size(); ++i) {
        const TierVisual& visual = visuals._tierVisuals[i];
        if (visual.Tier != tier) continue;
        // Either an already loaded object or a name to load by is enough here; Init does the
        // loading. Only a record with neither is rejected.
        if (visual.MetaEnvironment.ObjectName().empty() && !visual.MetaEnvironment.Object())
            throw engine::InvalidOperationException("TiersVisualConfig: the field _tierVisuals[" +
                                                    std::to_string(i) + "].MetaEnvironment of the tier " +
                                                    tierName + " names no environment");
        return visual;
    }
    throw engine::InvalidOperationException(
        "TiersVisualConfig: the field _tierVisuals holds no visual of the tier " + tierName +
        ", whose MetaEnvironment the hub shows");
}

// The field name serves only the error text. The result is never null, because a missing template
// throws before anything is built, so Init dereferences it directly.
engine::SceneObject* MetaEnvironmentDecorController::Create(const engine::Ref<engine::SceneObject>& prefab,
                                                            const char* field) {
    const engine::SceneObject* original = prefab.Get();
    if (!original)
        throw engine::InvalidOperationException("MetaEnvironmentDecorController: the field " +
                                                std::string(field) + " names no template");
    return &engine::Instantiate(*original, &GetTransform(), false);
}

// Meant to run once: a second call would instantiate another full set under this object and leave
// the first in place. The container is kept as a plain pointer for DefaultDecor, so it has to
// outlive this component's use of it.
void MetaEnvironmentDecorController::Init(engine::Container& resolver) {
    _resolver = &resolver;
    const TiersVisualConfig& visuals = resolver.Resolve<TiersVisualConfig>();
    const LoadingConfig& loading = resolver.Resolve<LoadingConfig>();
    const LevelPassStatisticModule& statistic = resolver.Resolve<LevelPassStatisticModule>();

    const MainChaptersConfig* chapters = loading.MainChapters.Get();
    const MainChapterData* chapter =
        chapters ? MainChapterProgress::CurrentChapter(*chapters, statistic) : nullptr;
    // With no chapter configuration, or no current chapter, the hub falls back to the first tier.
    PartTier tier = chapter ? chapter->DropsTier() : PartTier::Tier1;
    // An absent provider is tolerated here and merely skips the download check below. Loading by
    // name further down does require one.
    IResourceProvider* resources = resolver.TryResolve<IResourceProvider>();
    const AssetReference<engine::SceneObject>* tierReference = &EnvironmentOf(visuals, tier).MetaEnvironment;
    // A tier's environment may come with content not downloaded yet (it is fetched with the tier's first
    // battle): the hub then stands in the first tier's environment rather than failing to open.
    if (!tierReference->Object() && tier != PartTier::Tier1 && resources &&
        !resources->CanLoadSynchronously(tierReference->ObjectName())) {
        engine::Log::Warning("MetaEnvironmentDecorController: the environment \"" +
                             tierReference->ObjectName() + "\" of the tier " +
                             std::string(engine::EnumName(tier)) +
                             " is not downloaded yet; the hub shows the first tier's");
        // The tier is changed along with the reference, so a later error names the tier really
        // used. The second lookup also validates the first tier's record.
        tier = PartTier::Tier1;
        tierReference = &EnvironmentOf(visuals, tier).MetaEnvironment;
    }
    const AssetReference<engine::SceneObject>& reference = *tierReference;
    // The shared pointer keeps the template alive until the copy is made, whether it was already
    // loaded or is loaded here.
    std::shared_ptr<engine::SceneObject> tierTemplate = reference.Object();
    if (!tierTemplate) tierTemplate = reference.Load(resolver.Resolve<IResourceProvider>());
    if (!tierTemplate)
        throw engine::InvalidOperationException("TiersVisualConfig: the MetaEnvironment \"" +
                                                reference.ObjectName() + "\" of the tier " +
                                                std::string(engine::EnumName(tier)) + " is no template");
    _tierEnvironment = engine::Instantiate(*tierTemplate, &GetTransform(), false);

    _mirrekEnvironment = *Create(_mirrekPrefab, "_mirrekPrefab");
    engine::SceneObject* petsOverview = Create(_petsOverviewPrefab, "_petsOverviewPrefab");
    _petsOverviewEnvironment = *petsOverview;
    _petsOverviewEnvironmentDecor = petsOverview->GetComponent<MetaPetsOverviewDecor>();
    engine::SceneObject* petInfo = Create(_petInfoDecor, "_petInfoDecor");
    _petInfoDecorEnvironment = *petInfo;
    _petInfoDecorInstance = petInfo->GetComponent<MetaPetInfoDecor>();
    // This stage is built from its own prefab but uses the same component type as the pet info
    // stage. Only the component is kept, and it is enough to show or hide the object it sits on.
    _petSkinDecorInstance = Create(_petSkinDecor, "_petSkinDecor")->GetComponent<MetaPetInfoDecor>();
    _collectablesEnvironment = *Create(_collectablesPrefab, "_collectablesPrefab");
    _artifactsEnvironment = *Create(_artifactsPrefab, "_artifactsPrefab");
    _gymEnvironment = *Create(_gymPrefab, "_gymPrefab");
    _combatMasteryEnvironment = *Create(_combatMasteryEnvPrefab, "_combatMasteryEnvPrefab");
    _skinPreview = *Create(_skinPreviewPrefab, "_skinPreviewPrefab");

    for (engine::SceneObject* environment : {_artifactsEnvironment.Get(), _gymEnvironment.Get(),
                                             _combatMasteryEnvironment.Get(), _petInfoDecorEnvironment.Get()})
        engine::InjectHierarchy(resolver, *environment);

    // Show reaches only what is listed here. The skin preview and the pet skin stage are left out,
    // so they can be active alongside an environment and are hidden separately below. A new
    // environment needs both an entry here and a larger EnvironmentCount.
    _environments = {_tierEnvironment,         _mirrekEnvironment,       _collectablesEnvironment,
                     _petsOverviewEnvironment, _petInfoDecorEnvironment, _artifactsEnvironment,
                     _gymEnvironment,          _combatMasteryEnvironment};
    Show(_tierEnvironment.Get());
    _skinPreview->SetActive(false);
    if (MetaPetInfoDecor* petSkin = _petSkinDecorInstance.Get()) petSkin->SetActive(false);
}

// Switches everything in one pass: the matching object goes active and the others inactive. Null
// therefore hides them all and clears the shown reference. Empty entries are skipped, which makes
// a call before Init harmless to the list.
void MetaEnvironmentDecorController::Show(engine::SceneObject* environment) {
    for (const engine::Ref<engine::SceneObject>& each : _environments) {
        if (engine::SceneObject* object = each.Get()) object->SetActive(object == environment);
    }
    _shown =
        environment ? engine::Ref<engine::SceneObject>(*environment) : engine::Ref<engine::SceneObject>();
}

// Does nothing before Init. The player object is looked up on the first call that finds a player
// and then cached, so later calls run without waiting while that object lives.
engine::Task<void> MetaEnvironmentDecorController::DefaultDecor(bool backVisible, bool playerVisible) {
    if (!_resolver) co_return;
    PlayerMeta* player = _resolver->TryResolve<PlayerMeta>();
    if (player && !_player.Get()) {
        // The wait holds a Ref instead of the raw pointer because the player may be destroyed
        // meanwhile. The condition also ends on an empty Ref, and the result is checked again
        // afterwards.
        engine::Ref<PlayerMeta> watched(*player);
        co_await engine::WaitUntil([watched] { return !watched.Get() || watched->IsInitialized(); },
                                   engine::FrameStage::UpdateAwaiters, DestroyCancellationToken());
        if (PlayerMeta* ready = watched.Get()) {
            auto* animator = ready->GetComponentInChildren<CharacterAnimator>(true);
            // The object carrying the animator is preferred for showing and hiding; the player's
            // own object is used only when no animator is found.
            _player = animator ? animator->GetObject() : ready->GetObject();
        }
    }
    if (engine::SceneObject* shownPlayer = _player.Get()) shownPlayer->SetActive(playerVisible);
    // With BackPartIndex at 2 the environment needs at least three children; one with fewer is
    // shown without touching any child.
    if (engine::SceneObject* tier = _tierEnvironment.Get(); tier && tier->ChildCount() > BackPartIndex)
        tier->GetChild(BackPartIndex).SetActive(backVisible);
    Show(_tierEnvironment.Get());
}

// Gives either no entries or exactly three. An entry can itself be null when its spawn point is
// not assigned, so callers check both.
std::vector<engine::Transform*> MetaEnvironmentDecorController::GetPetsSpawnPoints() const {
    const MetaPetsOverviewDecor* decor = _petsOverviewEnvironmentDecor.Get();
    if (!decor) return {};
    return {decor->CenterSpawnPoint.Get(), decor->RightSpawnPoint.Get(), decor->LeftSpawnPoint.Get()};
}

engine::Transform* MetaEnvironmentDecorController::GetPetSpawnPoint() const {
    const MetaPetInfoDecor* decor = _petInfoDecorInstance.Get();
    return decor ? decor->SpawnPoint.Get() : nullptr;
}

engine::Camera* MetaEnvironmentDecorController::GetPetsOverviewCamera() const {
    const MetaPetsOverviewDecor* decor = _petsOverviewEnvironmentDecor.Get();
    return decor ? decor->Camera.Get() : nullptr;
}

}  // namespace game
