#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/UI/MetaDecor/MetaPetInfoDecor.h"
#include "game/UI/MetaDecor/MetaPetsOverviewDecor.h"

namespace game {

class TiersVisualConfig;
struct TierVisual;

// The 3D scene behind the hub's screens: it builds its environments once when the meta scene starts and
// shows exactly one of them at a time. The tier environment follows the campaign's progress (the chapter
// the player plays next); the others belong to the screens that switch to them.
class MetaEnvironmentDecorController : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MetaEnvironmentDecorController";
    // The switchable environments, in their order.
    static constexpr std::size_t EnvironmentCount = 8;
    // The child of the tier environment that is its back part.
    static constexpr int BackPartIndex = 2;

    engine::Ref<engine::SceneObject> _mirrekPrefab;
    engine::Ref<engine::SceneObject> _collectablesPrefab;
    engine::Ref<engine::SceneObject> _artifactsPrefab;
    engine::Ref<engine::SceneObject> _petsOverviewPrefab;
    engine::Ref<engine::SceneObject> _petInfoDecor;
    engine::Ref<engine::SceneObject> _petSkinDecor;
    engine::Ref<engine::SceneObject> _gymPrefab;
    engine::Ref<engine::SceneObject> _skinPreviewPrefab;
    engine::Ref<engine::SceneObject> _combatMasteryEnvPrefab;

    // Builds every environment under this object and shows the tier environment. Fails naming the asset
    // and field when the tier visuals give the current chapter's tier no environment.
    void Init(engine::Container& resolver);

    // The tier environment, its back part and the player character shown or hidden as asked.
    engine::Task<void> DefaultDecor(bool backVisible, bool playerVisible);
    void MirrekDecor() { Show(_mirrekEnvironment.Get()); }
    void PetsOverviewDecor() { Show(_petsOverviewEnvironment.Get()); }
    void PetsInfoDecor() { Show(_petInfoDecorEnvironment.Get()); }
    void CollectablesDecor() { Show(_collectablesEnvironment.Get()); }
    void ArtifactsDecor() { Show(_artifactsEnvironment.Get()); }
    void GymDecor() { Show(_gymEnvironment.Get()); }
    void CombatMasteryDecor() { Show(_combatMasteryEnvironment.Get()); }

    // Centre, right, left.
    std::vector<engine::Transform*> GetPetsSpawnPoints() const;
    engine::Transform* GetPetSpawnPoint() const;
    engine::Camera* GetPetsOverviewCamera() const;

    MetaPetInfoDecor* PetSkinDecor() const { return _petSkinDecorInstance.Get(); }
    engine::SceneObject* SkinPreview() const { return _skinPreview.Get(); }
    engine::SceneObject* CombatMasteryEnv() const { return _combatMasteryEnvironment.Get(); }
    engine::SceneObject* TierEnvironment() const { return _tierEnvironment.Get(); }
    // The environment shown now; none before Init.
    engine::SceneObject* ShownEnvironment() const { return _shown.Get(); }

    template <class V>
    void Visit(V& v) {
        v("_mirrekPrefab", _mirrekPrefab);
        v("_collectablesPrefab", _collectablesPrefab);
        v("_artifactsPrefab", _artifactsPrefab);
        v("_petsOverviewPrefab", _petsOverviewPrefab);
        v("_petInfoDecor", _petInfoDecor);
        v("_petSkinDecor", _petSkinDecor);
        v("_gymPrefab", _gymPrefab);
        v("_skinPreviewPrefab", _skinPreviewPrefab);
        v("_combatMasteryEnvPrefab", _combatMasteryEnvPrefab);
    }

    // The tier's visual: fails naming TiersVisualConfig and the record's field when the tier has no visual
    // or its visual names no environment.
    static const TierVisual& EnvironmentOf(const TiersVisualConfig& visuals, PartTier tier);

private:
    engine::SceneObject* Create(const engine::Ref<engine::SceneObject>& prefab, const char* field);
    void Show(engine::SceneObject* environment);

    engine::Container* _resolver = nullptr;
    engine::Ref<engine::SceneObject> _tierEnvironment;
    engine::Ref<engine::SceneObject> _mirrekEnvironment;
    engine::Ref<engine::SceneObject> _collectablesEnvironment;
    engine::Ref<MetaPetsOverviewDecor> _petsOverviewEnvironmentDecor;
    engine::Ref<engine::SceneObject> _petsOverviewEnvironment;
    engine::Ref<MetaPetInfoDecor> _petInfoDecorInstance;
    engine::Ref<engine::SceneObject> _petInfoDecorEnvironment;
    engine::Ref<MetaPetInfoDecor> _petSkinDecorInstance;
    engine::Ref<engine::SceneObject> _artifactsEnvironment;
    engine::Ref<engine::SceneObject> _gymEnvironment;
    engine::Ref<engine::SceneObject> _combatMasteryEnvironment;
    engine::Ref<engine::SceneObject> _skinPreview;
    engine::Ref<engine::SceneObject> _player;
    engine::Ref<engine::SceneObject> _shown;
    std::array<engine::Ref<engine::SceneObject>, EnvironmentCount> _environments;
};

}  // namespace game
