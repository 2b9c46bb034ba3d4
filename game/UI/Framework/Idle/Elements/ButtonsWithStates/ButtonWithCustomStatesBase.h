#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace game {

// A button with a look per value of the enum T that a subclass picks, tolerant of gaps in its
// configuration: a state without an entry hides every entry and tints the first entry's graphic.
template <class T>
class ButtonWithCustomStatesBase : public engine::Component {
public:
    // One state's look.
    struct ButtonState {
        T State{};
        engine::Ref<engine::SceneObject> Object;
        engine::Ref<engine::Text> Label;
        engine::Ref<engine::Graphic> Graphic;

        void SetVisible(bool visible) const {
            if (engine::SceneObject* object = Object.Get()) object->SetActive(visible);
        }
        // Logs an error naming the entry's object when it has no label; the text is dropped then.
        void SetText(std::string_view text) const {
            if (engine::Text* label = Label.Get()) {
                label->SetText(text);
                return;
            }
            const engine::SceneObject* object = Object.Get();
            engine::Log::Error((object ? object->Name() : std::string("A button state")) +
                               ": its label is missing");
        }

        template <class V>
        void Visit(V& v) {
            v("State", State);
            v("Object", Object);
            v("Label", Label);
            v("Graphic", Graphic);
        }
    };

    std::vector<ButtonState> _states;

    void Awake() override {
        if (!HasAnyStates()) engine::Log::Error(Name() + ": Button has no states configured");
    }

    engine::Button* Button() {
        if (!_button) _button = GetComponent<engine::Button>();
        return _button.Get();
    }
    T CurrentState() const { return _currentState; }
    bool HasAnyStates() const { return !_states.empty(); }

    bool Interactable() {
        engine::Button* button = Button();
        return button && button->Interactable();
    }
    void SetInteractable(bool value) {
        engine::Button* button = Button();
        if (!button) return;
        button->SetTransition(value ? engine::Selectable::Transition::ColorTint
                                    : engine::Selectable::Transition::None);
        button->SetInteractable(value);
    }
    // An empty subscription without a button.
    engine::ListenerSubscription AddListener(std::function<void()> action) {
        engine::Button* button = Button();
        return button ? button->OnClick().AddListener(std::move(action)) : engine::ListenerSubscription();
    }
    void RemoveListener(engine::ListenerSubscription& listener) { listener.Dispose(); }
    void RemoveAllListeners() {
        if (engine::Button* button = Button()) button->OnClick().RemoveAllListeners();
    }

    void ChangeState(T stateType) {
        if (!HasAnyStates()) return;
        for (const ButtonState& state : _states) state.SetVisible(state.State == stateType);
        engine::Button* button = Button();
        if (!button) return;
        button->SetTargetGraphic(Get(stateType)->Graphic.Get());
        _currentState = stateType;
        AfterStateChanged();
    }
    void ChangeText(T buttonState, std::string_view value) {
        if (const ButtonState* state = Get(buttonState)) state->SetText(value);
    }
    // The first entry of the state, else the first entry; null without entries.
    const ButtonState* Get(T buttonState) const {
        if (_states.empty()) return nullptr;
        for (const ButtonState& state : _states) {
            if (state.State == buttonState) return &state;
        }
        return &_states.front();
    }

    template <class V>
    void Visit(V& v) {
        v("_states", _states);
    }

protected:
    ButtonWithCustomStatesBase() = default;
    virtual void AfterStateChanged() {}

private:
    engine::Ref<engine::Button> _button;
    T _currentState{};
};

}  // namespace game
