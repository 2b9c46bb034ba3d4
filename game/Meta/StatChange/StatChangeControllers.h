#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Progress/StatChange/StatChangeEvents.h"

namespace game {

class IdleStatUtil;
class MightService;
class UiWindowsManager;

// Measures the player character's tracked stats before and after a stat change and shows the stats
// that changed (truncated to whole numbers) in the StatChangeWindow.
class StatChangeController final : public engine::IStartEntry, public engine::IDisposable {
public:
    static constexpr std::array<ParamType, 3> TrackedStats{ParamType::Damage, ParamType::MaxHealth,
                                                           ParamType::PositiveEnergy};

    using Dependencies = engine::TypeList<UiWindowsManager*, engine::ISubscriber<BeforeStatChanged>&,
                                          engine::ISubscriber<AfterStatChanged>&, IdleStatUtil*>;
    StatChangeController(UiWindowsManager* uiWindowsManager, engine::ISubscriber<BeforeStatChanged>& before,
                         engine::ISubscriber<AfterStatChanged>& after, IdleStatUtil* idleStatUtil);

    void Start() override;
    void Dispose() override;

private:
    std::int64_t Measure(ParamType stat) const;
    void Save();
    void Display();

    UiWindowsManager* _uiWindowsManager;
    engine::ISubscriber<BeforeStatChanged>& _beforeStatChangedSub;
    engine::ISubscriber<AfterStatChanged>& _afterStatChangedSub;
    IdleStatUtil* _idleStatUtil;
    std::map<ParamType, std::int64_t> _savedStats;
    engine::Subscription _beforeSub;
    engine::Subscription _afterSub;
};

// The same for the power rating, as the row "Might"; a change below one still opens the window.
class MightChangeController final : public engine::IStartEntry, public engine::IDisposable {
public:
    using Dependencies = engine::TypeList<UiWindowsManager*, engine::ISubscriber<BeforeStatChanged>&,
                                          engine::ISubscriber<AfterStatChanged>&, MightService*>;
    MightChangeController(UiWindowsManager* uiWindowsManager, engine::ISubscriber<BeforeStatChanged>& before,
                          engine::ISubscriber<AfterStatChanged>& after, MightService* mightService);

    // Listens only while the might is available.
    void Start() override;
    void Dispose() override;

private:
    UiWindowsManager* _uiWindowsManager;
    engine::ISubscriber<BeforeStatChanged>& _beforeStatChangedSub;
    engine::ISubscriber<AfterStatChanged>& _afterStatChangedSub;
    MightService* _mightService;
    float _savedMight = 0;
    engine::Subscription _beforeSub;
    engine::Subscription _afterSub;
};

}  // namespace game
