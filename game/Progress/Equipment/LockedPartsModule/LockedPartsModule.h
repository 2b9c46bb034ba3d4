#pragma once

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartEvents.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsState.h"

namespace game {

// The parts the player locked against recycling; every change is published as LockedPartEvent.
class LockedPartsModule : public MetaModuleBase<LockedPartsState> {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies = engine::TypeList<LazyState<LockedPartsState>&, engine::IPublisher<LockedPartEvent>&>;

    LockedPartsModule(LazyState<LockedPartsState>& state, engine::IPublisher<LockedPartEvent>& lockedPart)
        : MetaModuleBase(state, "game::LockedPartsModule"), _lockedPart(lockedPart) {}

    virtual bool IsItemLocked(const UnStackableGameResourceItem& item) {
        return State().LockedParts.contains(item.Guid);
    }
    // Locks an unlocked item or unlocks a locked one; `isLockedResult` is the new state.
    void ToggleLockedItem(const UnStackableGameResourceItem& item, bool& isLockedResult);
    bool CanShowInfoPopUp() { return !State().DontShowInfoPopUp; }
    void SetDontShowInfoPopUp();

private:
    engine::IPublisher<LockedPartEvent>& _lockedPart;
};

}  // namespace game
