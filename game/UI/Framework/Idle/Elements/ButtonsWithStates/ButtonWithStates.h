#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace game {

// One engine button with a look per situation (claim, watch an ad, buy, claimed, closed): choosing a
// state shows the visuals of its entries, hides the others and makes the first entry's graphic the
// button's tint target.
class ButtonWithStates : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ButtonWithStates";

    enum class ButtonState : std::int32_t {
        Enabled = 0,
        Disabled = 1,
        EnabledAd = 2,
        EnabledToBuy = 3,
        Claimed = 4,
        Closed = 5
    };

    // One state's look.
    struct ButtonStateWithText {
        ButtonState _state = ButtonState::Enabled;
        engine::Ref<engine::SceneObject> _controlledVisual;
        engine::Ref<engine::Text> _textField;
        engine::Ref<engine::Graphic> _buttonImg;

        void ChangeVisible(bool isVisible) const {
            if (engine::SceneObject* visual = _controlledVisual.Get()) visual->SetActive(isVisible);
        }
        void UpdateText(std::string_view newValue) const {
            if (engine::Text* text = _textField.Get()) text->SetText(newValue);
        }

        template <class V>
        void Visit(V& v) {
            v("_state", _state);
            v("_controlledVisual", _controlledVisual);
            v("_textField", _textField);
            v("_buttonImg", _buttonImg);
        }
    };

    std::vector<ButtonStateWithText> _buttonStates;

    // The engine button on the same object, found on first use.
    engine::Button* Button();
    ButtonState CurrentState() const { return _currentState; }

    bool Interactable();
    // true: colour tint and interactable; false: no transition and not interactable, so the current
    // state keeps its look.
    void SetInteractable(bool value);
    // An empty subscription without a button.
    engine::ListenerSubscription AddListener(std::function<void()> action);
    void RemoveListener(engine::ListenerSubscription& listener);
    void RemoveAllListeners();

    // Throws InvalidOperationException for a state without an entry.
    void ChangeState(ButtonState buttonState);
    void ChangeText(ButtonState buttonState, std::string_view value);
    // The first entry of the state, or null.
    const ButtonStateWithText* Get(ButtonState buttonState) const;

    template <class V>
    void Visit(V& v) {
        v("_buttonStates", _buttonStates);
    }

private:
    const ButtonStateWithText& Required(ButtonState buttonState) const;

    engine::Ref<engine::Button> _button;
    ButtonState _currentState = ButtonState::Enabled;
};

ENGINE_ENUM_NAMES(ButtonWithStates::ButtonState, Enabled, Disabled, EnabledAd, EnabledToBuy, Claimed, Closed)

}  // namespace game
