#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// A stat upgrade with the conditions of offering it; a ByCompletedWavesLock as Lock makes it a wave lock.
struct LockPair {
    DefinitionReference<ParamModificatorBoosterData> BoosterData;
    std::shared_ptr<game::Lock> Lock;
    std::shared_ptr<game::Lock> ExtraLock;

    template <class V>
    void Visit(V& v) {
        v("BoosterData", BoosterData);
        v("Lock", Lock);
        v("ExtraLock", ExtraLock);
    }
};

// The locks of the battle HUD: the speed-up panel, auto play, and the stat upgrades in offer order.
class WaveLocksHUDConfig final : public IDefinitionSingle, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.WaveLocksHUDConfig";

    std::shared_ptr<Lock> LockSpeedupPanel;
    std::shared_ptr<Lock> AutoPlayLock;
    std::vector<LockPair> LocksAndBoostersData;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("LockSpeedupPanel", LockSpeedupPanel);
        v("AutoPlayLock", AutoPlayLock);
        v("LocksAndBoostersData", LocksAndBoostersData);
    }
};

}  // namespace game
