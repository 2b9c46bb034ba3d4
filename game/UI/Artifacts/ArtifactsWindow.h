#pragma once

#include <string_view>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Artifacts/ArtifactsAttuneTab.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"

namespace game {

class ArtifactsModule;

// The artifacts' screen, opened from the gym: the six slots and the roll and attune tab. Every showing
// starts on the attune tab. Kept by the window manager between showings.
class ArtifactsWindow : public engine::Component,
                        public IAwaitableWindow,
                        public IUiWindow<ArtifactsWindow>,
                        public engine::Injectable<ArtifactsWindow> {
public:
    static constexpr std::string_view TypeName = "ArtifactsWindow";

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<ArtifactsAttuneTab> _attuneTab;

    void Inject(ArtifactsModule* module = nullptr) { _module = module; }

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_attuneTab", _attuneTab);
    }

private:
    ArtifactsModule* _module = nullptr;
    engine::ReactiveProperty<bool> _isShown{true};
};

}  // namespace game
