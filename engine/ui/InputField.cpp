/*
 * Edits a single line of UTF-8 text at its end and mirrors it into a label and a placeholder. New
 * text from setters and typing passes through Assign, which cleans it, stores it and reports
 * whether it changed, so that callers can decide on notifying. The _focused flag gates keys,
 * typing and the blinking caret; StartEdit and EndEdit are the two places that switch it, and both
 * do nothing when it is already as wanted. UpdateLabel brings the visible parts in line with that
 * state.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/PlatformInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {
namespace input_field_detail {

// The length of the well-formed UTF-8 sequence at `i`, or 0 when the bytes there are not one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    // The lead byte gives the length. Continuation bytes cannot lead, 0xC0 and 0xC1 would only
    // encode ASCII in overlong form, and leads above 0xF4 lie beyond the Unicode range.
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    if (b0 < 0x80) {
        length = 1;
    } else if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2) {
        length = 2;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
    } else if ((b0 & 0xF8) == 0xF0 && b0 <= 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed.
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// `text` without control characters and malformed bytes, and at most `limit` characters when
// `limit` > 0.
std::string Clean(std::string_view text, int limit) {
    std::string out;
    out.reserve(text.size());
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            // Skipping one byte at a time finds the next valid lead without losing the characters
            // after it.
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        // Tabs and line breaks are control characters too, so they are dropped.
        if (length > 1 || (c >= 0x20 && c != 0x7F)) {
            // The limit counts code points, not bytes: a limit of 2 turns "éab" into "éa", which
            // is three bytes.
            if (limit > 0 && count >= limit) break;
            out.append(text.substr(i, length));
            ++count;
        }
        i += length;
    }
    return out;
}

// Where the last character of well-formed UTF-8 `text` starts.
std::size_t LastCharacter(std::string_view text) {
    // Steps back over continuation bytes to a lead: in "aé", three bytes long, it passes index 2
    // and stops at 1. Empty text gives 0.
    std::size_t i = text.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) break;
    }
    return i;
}

}  // namespace input_field_detail

using namespace input_field_detail;

void InputField::SetText(std::string_view text) {
    if (Assign(text)) _onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(text);
}

bool InputField::Assign(std::string_view text) {
    // The result is built in a separate string, because `text` may be a view into _text, as with
    // Backspace and SetCharacterLimit.
    std::string cleaned = Clean(text, _characterLimit);
    if (cleaned == _text) return false;
    _text = std::move(cleaned);
    UpdateLabel();
    return true;
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = Ref<Text>(text);
    if (text) text->SetRichText(false);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Ref<Graphic>(placeholder);
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Passing the current text through again cuts it to the new limit and notifies listeners if
    // that shortened it.
    SetText(_text);
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    EventSystem* events = EventSystem::TryCurrent();
    if (events && events->CurrentSelectedGameObject() != &GetObject())
        events->SetSelectedGameObject(&GetObject());
    // Covers a field that was already selected; if selecting it has started the edit through
    // OnSelect, this returns at once.
    StartEdit();
}

void InputField::StartEdit() {
    if (_focused) return;
    _focused = true;
    _blinkTime = 0;
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    // Ending the edit first clears _focused, so a deselection that follows cannot invoke the end
    // event a second time.
    EndEdit();
    if (EventSystem* events = EventSystem::TryCurrent();
        events && events->CurrentSelectedGameObject() == &GetObject()) {
        events->SetSelectedGameObject(nullptr);
    }
}

void InputField::EndEdit() {
    if (!_focused) return;
    _focused = false;
    UpdateLabel();
    _onEndEdit.Invoke(_text);
}

bool InputField::CaretShown() const {
    if (!_focused) return false;
    // A rate of zero or less means a steady caret and also avoids the division below. At rate 2
    // the period is 0.5 seconds, lit for the first 0.25.
    if (_caretBlinkRate <= 0) return true;
    // Lit for the first half of every blink.
    const double period = 1.0 / _caretBlinkRate;
    return std::fmod(_blinkTime, period) < period * 0.5;
}

void InputField::UpdateLabel() {
    // Remembered so that Update touches the label only when the caret flips. The bar goes into the
    // label alone, never into _text.
    _caretLit = CaretShown();
    if (Text* label = _textComponent.Get()) label->SetText(_caretLit ? _text + "|" : _text);
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (IsActive() && IsInteractable()) StartEdit();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit();
}

void InputField::OnTextInput(std::string_view text) {
    if (!_focused || !IsInteractable()) return;
    _blinkTime = 0;
    std::string typed = _text;
    typed.append(text);
    if (Assign(typed)) {
        _onValueChanged.Invoke(_text);
    } else {
        // Nothing changed, for instance at the character limit, but the restarted blink still has
        // to show the caret.
        UpdateLabel();
    }
}

void InputField::OnKeyDown(std::int32_t key) {
    if (!_focused || !IsInteractable()) return;
    _blinkTime = 0;
    switch (key) {
        case Key::Backspace:
            if (!_text.empty()) SetText(std::string_view(_text).substr(0, LastCharacter(_text)));
            // SetText refreshes the label only on a change; this call relights the caret on empty
            // text too.
            UpdateLabel();
            break;
        case Key::Return:
        // Both keys end the edit and keep the text; Escape restores nothing.
        case Key::Escape:
            DeactivateInputField();
            break;
        default:
            break;
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // The text component may have been set by a document, without the setter.
    if (Text* label = _textComponent.Get()) label->SetRichText(false);
    // Text loaded through Visit bypasses Assign, so it is cleaned here, without notifying
    // listeners.
    _text = Clean(_text, _characterLimit);
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!_focused) return;
    // Unscaled time keeps the caret blinking while game time is slowed or paused.
    _blinkTime += Time::UnscaledDeltaTime();
    if (CaretShown() != _caretLit) UpdateLabel();
}

}  // namespace engine
