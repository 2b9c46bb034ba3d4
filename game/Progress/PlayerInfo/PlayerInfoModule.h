#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Progress/PlayerInfo/PlayerInfoState.h"
#include "game/Utils/Event.h"

namespace engine {
class Device;
}

namespace game {

class DefaultPlayerNamesConfig;

// The player's display name: a random default one after the first sign-in (drawn with the device's
// identifier as the seed, so that one installation always draws the same), then whatever the player
// chooses. Names are shown by other players' screens, so they are kept to plain text.
class PlayerInfoModule : public MetaModuleBase<PlayerInfoState>, public IAfterAuthStartable {
public:
    // Longest name accepted, in characters (code points).
    static constexpr std::size_t MaxNameLength = 24;

    using Interfaces = engine::TypeList<IModule, IAfterAuthStartable>;
    using Dependencies =
        engine::TypeList<LazyState<PlayerInfoState>&, DefaultPlayerNamesConfig&, engine::Device*>;

    // Without a device the default name is drawn from the clock.
    PlayerInfoModule(LazyState<PlayerInfoState>& state, DefaultPlayerNamesConfig& defaultNames,
                     const engine::Device* device = nullptr);

    // A new player (no stored name) gets a default one.
    void Start() override;
    void SetDefaultName();
    // Stores the sanitised name and raises OnPlayerNameChanged; a name that is blank once sanitised, or
    // longer than MaxNameLength, is ignored.
    void SetPlayerName(std::string_view newName);
    const std::string& GetPlayerName() { return State().playerInfoData.playerName; }

    Event<const std::string&> OnPlayerNameChanged;

    // The name as it is stored: trimmed, without control characters and without markup tags; empty
    // when nothing is left or it is longer than MaxNameLength.
    static std::string SanitizeName(std::string_view name);
    // Another player's name as a text to display: markup in it shows as the characters typed.
    static std::string EscapeForDisplay(std::string_view name);

private:
    DefaultPlayerNamesConfig& _defaultNames;
    const engine::Device* _device = nullptr;
};

}  // namespace game
