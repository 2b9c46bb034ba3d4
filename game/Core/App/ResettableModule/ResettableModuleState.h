#pragma once

#include <memory>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Core/App/Meta/States/StateProvider.h"

namespace game {

class ITimeProvider;

// When the daily and weekly resets last ran.
class ResettableModuleState : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.ResettableModule.ResettableModuleState";

    // The day (00:00 UTC) of the last daily reset.
    engine::DateTime lastResetDay;
    // The Monday (00:00 UTC) of the last weekly reset.
    engine::DateTime lastResetWeek;

    template <class V>
    void Visit(V& v) {
        v("lastResetDay", lastResetDay);
        v("lastResetWeek", lastResetWeek);
    }
};

// The reset record's provider: a new installation counts today and this week as reset already, so no
// reset runs on its first day.
class ResettableModuleStateBuilder : public StateProvider<ResettableModuleState> {
public:
    using Dependencies =
        engine::TypeList<StatesMigrator&, StatesSerializer&, game::LocalSaveProvider&, ITimeProvider&>;
    ResettableModuleStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                                 game::LocalSaveProvider& localSaveProvider, ITimeProvider& timeProvider)
        : StateProvider(migrator, serializer, localSaveProvider), _timeProvider(timeProvider) {}

protected:
    std::unique_ptr<ResettableModuleState> MakeDefaultState() override;

private:
    ITimeProvider& _timeProvider;
};

}  // namespace game
