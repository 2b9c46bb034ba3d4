#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsState.h"

namespace game {

// The record of the hub's configurable pop-ups, kept across scenes; the daily reset leaves the reminder's
// day to be handled at its next creation. Also the ids of pop-ups shown since the game started.
class CustomMetaPopUpsModule final : public MetaModuleBase<CustomMetaPopUpsState>, public IDailyResettable {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable>;
    using Dependencies = engine::TypeList<LazyState<CustomMetaPopUpsState>&>;

    explicit CustomMetaPopUpsModule(LazyState<CustomMetaPopUpsState>& state)
        : MetaModuleBase(state, "game::CustomMetaPopUpsModule") {}

    void MarkPopUpShownThisSession(const std::string& popUpId, bool status);
    bool PopUpShownThisSession(const std::string& popUpId) const { return _shownPopUps.contains(popUpId); }

    void Reset() override;

private:
    std::set<std::string, std::less<>> _shownPopUps;
};

}  // namespace game
