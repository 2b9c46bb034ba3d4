#pragma once

#include <cstdint>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"

namespace game {

class IEffectCardSourceSet;

// Runs the battle's effect-card choices, one at a time, with the battle paused meanwhile.
class IEffectCardService {
public:
    virtual ~IEffectCardService() = default;
    // A choice is running.
    virtual engine::ReadOnlyReactiveProperty<bool>& IsInProgress() = 0;
    virtual engine::Task<void> ProcessEffectCardSetsChoice(IEffectCardSourceSet& cardSourceSet,
                                                           std::int32_t numOfSets, bool isAuto,
                                                           engine::CancellationToken token) = 0;
    // Set when the battle was ended early: a choice that ends then leaves the battle paused.
    virtual void SetBattleFinished(bool value) = 0;
};

// Shows one choice of the scene's mode, waits for it and applies what was chosen.
class IEffectCardApplier {
public:
    virtual ~IEffectCardApplier() = default;
    virtual engine::Task<void> ProcessEffectCardSelection(IEffectCardSourceSet& cardSourceSet,
                                                          std::int32_t numOfSets, bool isAuto,
                                                          engine::CancellationToken token) = 0;
};

// What starts a mode's choices from the battle's messages; started by the service and disposed by the
// scene's container, which owns it.
class IEffectCardEventHandler : public engine::IDisposable {
public:
    virtual void Start() = 0;
};

}  // namespace game
