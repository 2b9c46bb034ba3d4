/*
 * Keeps a name field, the remembered previous name and the player info module in step. Typing
 * passes through CleanInput, the end of an edit goes to SaveNewName, and enabling the panel
 * reloads the name from the module. Writes that only display a known name use
 * SetTextWithoutNotify, so they do not go through the typing filter.
 */
#include "game/UI/Framework/PlayerInfoEdit/PlayerInfoEditPanel.h"

#include <algorithm>

#include "game/Progress/PlayerInfo/PlayerInfoModule.h"

namespace game {

namespace {

bool IsAllowed(char c) {
    // Plain char may be signed, so the cast makes bytes from 0x80 up compare as large values. Each
    // byte of a multi-byte UTF-8 character is therefore rejected.
    const auto byte = static_cast<unsigned char>(c);
    // The printable ASCII range is 0x21 ("!") to 0x7E ("~"): everything in it but the tilde.
    return byte >= 0x21 && byte <= 0x7D;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

std::string PlayerInfoEditPanel::CleanInput(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), MaxNameSize));
    for (const char c : text)
        if (IsAllowed(c)) out += c;
    // The cut comes after the filter, so dropped characters do not use up the limit.
    if (out.size() > MaxNameSize) out.resize(MaxNameSize);
    return out;
}

void PlayerInfoEditPanel::Start() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    field->OnValueChanged()
        .AddListener([field](const std::string& text) {
            std::string cleaned = CleanInput(text);
            // Cleaning a cleaned text changes nothing, so a change event raised by this write
            // would stop at the comparison.
            if (cleaned != text) field->SetText(cleaned);
        })
        .AddTo(DestroyCancellationToken());
    field->OnEndEdit()
        .AddListener([this](const std::string&) { SaveNewName(); })
        .AddTo(DestroyCancellationToken());
}

void PlayerInfoEditPanel::OnEnable() {
    if (!_playerInfoModule) return;
    _previousName = _playerInfoModule->GetPlayerName();
    if (engine::InputField* field = inputField.Get()) field->SetTextWithoutNotify(_previousName);
}

void PlayerInfoEditPanel::SaveNewName() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    const std::string text = field->GetText();
    if (text.empty() || IsBlank(text)) {
        field->SetTextWithoutNotify(_previousName);
        return;
    }
    if (_playerInfoModule) {
        _playerInfoModule->SetPlayerName(text);
        // The module keeps its own rules: the field shows what it stored.
        _previousName = _playerInfoModule->GetPlayerName();
        if (_previousName != text) field->SetTextWithoutNotify(_previousName);
    } else {
        // Without a module the name is kept only in this panel, as the text to return to after a
        // blank edit.
        _previousName = text;
    }
}

}  // namespace game
