#include "game/Data/Poi/PoiShowModule.h"

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

PoiShowModule::PoiShowModule(LazyState<PoiShowModuleState>& state)
    : MetaModuleBase(state, engine::TypeNameOf<PoiShowModule>()) {}

bool PoiShowModule::ShouldShowPoiForInteraction(std::string kind, engine::Button& button,
                                                engine::SceneObject& poi) {
    auto& shown = State().ShownPoiForInteraction;
    if (std::find(shown.begin(), shown.end(), kind) != shown.end()) return false;
    // The listener uses only the module (a root singleton) and the marker, held weakly: it may stay
    // with the button for the button's life.
    button.OnClick()
        .AddListener([this, kind = std::move(kind), marker = engine::Ref<engine::SceneObject>(poi)] {
            auto& interacted = State().ShownPoiForInteraction;
            if (std::find(interacted.begin(), interacted.end(), kind) != interacted.end()) return;
            interacted.push_back(kind);
            if (engine::SceneObject* object = marker.Get()) object->SetActive(false);
        })
        .Forever();
    return true;
}

void PoiShowModule::Reset() {
    State().ShownPoiPerDay.clear();
    State().ShownPoiPerSession.clear();
    OnPoiDailyReset.Invoke();
}

}  // namespace game
