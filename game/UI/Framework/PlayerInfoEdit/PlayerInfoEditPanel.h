#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/InputField.h"

namespace game {

class PlayerInfoModule;

// The player's name field: every change is filtered as it is typed, and ending the edit saves the name
// (a blank field shows the previous name again and saves nothing).
class PlayerInfoEditPanel : public engine::Component, public engine::Injectable<PlayerInfoEditPanel> {
public:
    static constexpr std::string_view TypeName = "PlayerInfoEditPanel";
    // Longest name the field keeps, in characters.
    static constexpr std::size_t MaxNameSize = 11;

    engine::Ref<engine::InputField> inputField;

    void Inject(PlayerInfoModule* playerInfo = nullptr) { _playerInfoModule = playerInfo; }
    void Start() override;
    // The field and the previous name become the current player name.
    void OnEnable() override;

    // Keeps the ASCII letters and digits and the printable ASCII punctuation but the space and "~", and
    // of a result of 12 characters or more only the first 11.
    static std::string CleanInput(std::string_view text);
    void SaveNewName();

    const std::string& PreviousName() const { return _previousName; }

    template <class V>
    void Visit(V& v) {
        v("inputField", inputField);
    }

private:
    PlayerInfoModule* _playerInfoModule = nullptr;
    std::string _previousName;
};

}  // namespace game
