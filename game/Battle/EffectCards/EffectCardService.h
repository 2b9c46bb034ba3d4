#pragma once

#include <memory>

#include "engine/async/ReactiveProperty.h"
#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Battle/EffectCards/IEffectCardService.h"

namespace game {

class EffectCardEventHandleFactory;
class PauseManager;

// The battle scene's card choices: one at a time, the battle paused while the player chooses. Started
// by the scene's container, it makes and starts the mode's handler, and disposes it with the scene.
class EffectCardService final : public IEffectCardService,
                                public engine::IStartEntry,
                                public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IEffectCardService, engine::IStartEntry, engine::IDisposable>;
    using Dependencies = engine::TypeList<PauseManager&, IEffectCardApplier&, EffectCardEventHandleFactory&>;
    EffectCardService(PauseManager& pauseManager, IEffectCardApplier& effectCardApplier,
                      EffectCardEventHandleFactory& eventHandleFactory);
    ~EffectCardService() override;

    engine::ReadOnlyReactiveProperty<bool>& IsInProgress() override { return _isInProgress; }
    // A second choice while one runs logs "Buff card selection already in progress." and does nothing.
    // A cancelled choice is logged and ends normally; other failures reach the caller. The battle is
    // resumed on every way out unless it was finished meanwhile.
    engine::Task<void> ProcessEffectCardSetsChoice(IEffectCardSourceSet& cardSourceSet,
                                                   std::int32_t numOfSets, bool isAuto,
                                                   engine::CancellationToken token) override;
    void SetBattleFinished(bool value) override { _isBattleFinished = value; }

    void Start() override;
    void Dispose() override;

private:
    engine::ReactiveProperty<bool> _isInProgress{false};
    PauseManager& _pauseManager;
    IEffectCardApplier& _effectCardApplier;
    EffectCardEventHandleFactory& _eventHandleFactory;
    bool _isBattleFinished = false;
    IEffectCardEventHandler* _effectCardEventHandler = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
