#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text box. Selecting it (a tap, or Select) starts editing: typed text goes to its end,
// Backspace takes the last character back, and Return or Escape, a tap elsewhere, or deselecting it
// ends editing. Its text component shows the text as typed (markup is not read) with a blinking caret
// while editing; the placeholder graphic shows while the text is empty. The value-changed event is
// raised on every change of the text (typed or set), end-edit when editing ends. A listener may set the
// text again (to filter what was typed); it is not called again when that leaves the text as it is.
class InputField : public Selectable, public IPointerClickHandler, public IKeyboardHandler {
public:
    static constexpr std::string_view TypeName = "InputField";

    const std::string& GetText() const { return _text; }
    // Cut to the character limit; raises value-changed when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    // The most characters (code points) the text holds; 0: no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    // Caret blinks per second; 0 keeps it lit.
    float CaretBlinkRate() const { return _caretBlinkRate; }
    void SetCaretBlinkRate(float rate) { _caretBlinkRate = rate < 0 ? 0 : rate; }

    bool IsFocused() const { return _focused; }
    // Selects the field and starts editing (nothing when it is not active or not interactable).
    void ActivateInputField();
    // Ends editing (raising end-edit) and gives up the selection.
    void DeactivateInputField();

    UiEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UiEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view text) override;
    void OnKeyDown(std::int32_t key) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        Selectable::Visit(v);
        v("text", _text);
        v("textComponent", _textComponent);
        v("placeholder", _placeholder);
        v("characterLimit", _characterLimit);
        v("caretBlinkRate", _caretBlinkRate);
    }

private:
    // Sets the text (cut to the limit); true when it changed.
    bool Assign(std::string_view text);
    void StartEdit();
    void EndEdit();
    void UpdateLabel();
    bool CaretShown() const;

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    int _characterLimit = 0;
    float _caretBlinkRate = 0.85f;
    bool _focused = false;
    double _blinkTime = 0;
    bool _caretLit = false;
    UiEvent<const std::string&> _onValueChanged;
    UiEvent<const std::string&> _onEndEdit;
};

}  // namespace engine
