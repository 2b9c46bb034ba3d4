#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/di/TypeId.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Data/Poi/ICheckPoiAtStart.h"
#include "game/Data/Poi/PoiShowModuleState.h"
#include "game/Utils/Event.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

// Whether an attention marker (the badge on a button) is shown, for kinds limited to once a day, once
// per session, or until their button has been pressed once. A kind is the class owning the marker.
class PoiShowModule : public MetaModuleBase<PoiShowModuleState>, public IDailyResettable {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable>;
    using Dependencies = engine::TypeList<LazyState<PoiShowModuleState>&>;

    explicit PoiShowModule(LazyState<PoiShowModuleState>& state);

    // True the first time a per-day kind is asked on a day, or a per-session kind in a session; always
    // true for other kinds.
    template <class T>
    bool ShouldShowPoiAtStart() {
        if constexpr (std::is_base_of_v<IPoiAtStartPerDay, T>) {
            return ShowOnce(State().ShownPoiPerDay, KindName<T>());
        } else if constexpr (std::is_base_of_v<IPoiAtStartPerSession, T>) {
            return ShowOnce(State().ShownPoiPerSession, KindName<T>());
        } else {
            return true;
        }
    }

    // True until the kind's button has been pressed once; each call that answers true has the next
    // press of `button` record the kind and hide `poi`.
    template <class T>
    bool ShouldShowPoiForInteraction(engine::Button& button, engine::SceneObject& poi) {
        return ShouldShowPoiForInteraction(KindName<T>(), button, poi);
    }
    bool ShouldShowPoiForInteraction(std::string kind, engine::Button& button, engine::SceneObject& poi);

    // Empties the per-day and per-session lists, then raises OnPoiDailyReset.
    void Reset() override;

    Event<> OnPoiDailyReset;

    // The stored name of a kind: its class name without the namespace.
    template <class T>
    static std::string KindName() {
        std::string_view name = engine::TypeNameOf<T>();
        if (const auto colons = name.rfind("::"); colons != std::string_view::npos)
            name.remove_prefix(colons + 2);
        return std::string(name);
    }

private:
    static bool ShowOnce(std::vector<std::string>& shown, const std::string& kind) {
        if (std::find(shown.begin(), shown.end(), kind) != shown.end()) return false;
        shown.push_back(kind);
        return true;
    }
};

}  // namespace game
