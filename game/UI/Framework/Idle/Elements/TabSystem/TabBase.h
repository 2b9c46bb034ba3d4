#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/ITab.h"

namespace game {

// A tab as its window's settings hold it: its button, the page it controls and its selected and
// unselected looks; objects left unassigned are skipped.
class TabBase : public ITab {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _controlledHolder;
    engine::Ref<engine::SceneObject> _activeState;
    engine::Ref<engine::SceneObject> _inactiveState;

    void Subscribe(std::function<void(ITab&)> onClick) override {
        if (engine::Button* button = _button.Get())
            button->OnClick()
                .AddListener([this, onClick = std::move(onClick)] { onClick(*this); })
                .AddTo(button->DestroyCancellationToken());
    }
    void SetActive(bool isActive) override {
        if (engine::SceneObject* active = _activeState.Get()) active->SetActive(isActive);
        if (engine::SceneObject* holder = _controlledHolder.Get()) holder->SetActive(isActive);
        if (engine::SceneObject* inactive = _inactiveState.Get()) inactive->SetActive(!isActive);
    }

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_controlledHolder", _controlledHolder);
        v("_activeState", _activeState);
        v("_inactiveState", _inactiveState);
    }
};

}  // namespace game
