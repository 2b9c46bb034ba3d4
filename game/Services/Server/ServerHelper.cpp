#include "game/Services/Server/ServerHelper.h"

#include "game/Core/VantorServerShared/Leaderboards/Data/PlayerInfoShared.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/PlayerInfo/PlayerInfoModule.h"
#include "game/Services/Server/ServerManager.h"

namespace game {

ServerHelper::ServerHelper(ServerManager& serverManager, CustomizationModule& customizationModule,
                           PlayerInfoModule& playerInfoModule)
    : _serverManager(serverManager),
      _customizationModule(customizationModule),
      _playerInfoModule(playerInfoModule) {
    // Later changes only: the values at subscription are already on the server with the group calls.
    _avatarSubscription = customizationModule.CurrentAvatar.Subscribe(
        [this](const AvatarData&) { UpdateLeaderboardPlayerInfo(); });
    _frameSubscription = customizationModule.CurrentFrame.Subscribe(
        [this](const FrameData&) { UpdateLeaderboardPlayerInfo(); });
    _nameHandler =
        playerInfoModule.OnPlayerNameChanged.Add([this](const std::string& name) { OnNameChanged(name); });
}

ServerHelper::~ServerHelper() {
    Dispose();
}

void ServerHelper::OnNameChanged(const std::string&) {
    UpdateLeaderboardPlayerInfo();
}

void ServerHelper::UpdateLeaderboardPlayerInfo() {
    PlayerInfoShared info(_playerInfoModule.GetPlayerName(), _customizationModule.CurrentAvatar.Value().Id,
                          _customizationModule.CurrentFrame.Value().Id);
    // The answer does not matter: an unusable server answers false at once, and the next change sends again.
    _serverManager.SetLeaderboardPlayerInfo(std::move(info), _cts.Token()).Forget();
}

void ServerHelper::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _cts.Cancel();
    _avatarSubscription.Dispose();
    _frameSubscription.Dispose();
    _playerInfoModule.OnPlayerNameChanged.Remove(_nameHandler);
}

}  // namespace game
