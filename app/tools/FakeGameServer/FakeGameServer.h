#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/rpc/RpcServer.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardGroupDataShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardPrizesShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/RewardDataShared.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"
#include "game/Core/VantorServerShared/Services/PromocodeResponse.h"

namespace tools {

// A stand-in of the game server on this machine for tests and manual runs: accounts (new ones are made
// at sign-in), their save copies, mail, promo codes and leaderboard groups, read from the JSON files
// of a data folder ("accounts.json", "mail.json", "promocodes.json", "leaderboard.json"; each
// optional). "leaderboard.json" gives a default group, and under "types" a group per leaderboard type,
// each with its season's length or end, prize rewards, the result its players get once it has ended
// and the id of the group that follows it. A test can make a path fail with a status, never answer, or answer
// an upload with false, and reads back the calls it received. Thread-safe.
class FakeGameServer {
public:
    enum class Mode : std::uint8_t { Answer, Fail, Silent };

    struct ReceivedCall {
        std::string path;
        std::optional<std::string> version;
        bool hasDeadline = false;
        std::vector<std::uint8_t> body;
    };

    struct Account {
        std::string nickName;
        bool banned = false;
        bool isNew = true;
        std::optional<std::vector<std::uint8_t>> save;
        std::string lastSaveSource;
        std::int64_t lastSaveNumber = 0;
        engine::DateTime lastSaveDate;
        std::vector<game::MailItem> mail;
        std::set<std::string> activatedPromocodes;
    };

    // One leaderboard type's season: its group, prizes, the group that follows once it has ended, and
    // the result its players may claim then.
    struct Board {
        game::LeaderboardGroupDataShared group;
        game::LeaderboardPrizesShared prizes;
        std::optional<game::Guid> nextGroupId;
        engine::TimeSpan nextDuration = engine::TimeSpan::FromDays(1);
        std::optional<game::RewardDataShared> resultTemplate;
        std::optional<game::RewardDataShared> unclaimed;
        bool endTimeSet = false;
        std::vector<float> scoresReceived;
        int claims = 0;
    };

    struct Promocode {
        std::vector<game::ItemData> items;
        bool expired = false;
    };

    // Listens on 127.0.0.1 at `port` (0: any free port). Throws IOException for a data file that
    // cannot be read.
    explicit FakeGameServer(std::uint16_t port = 0,
                            std::optional<std::filesystem::path> dataFolder = std::nullopt);
    ~FakeGameServer();

    std::string Address() const { return _server->Address(); }
    void Wait() { _server->Wait(); }

    void SetMode(const std::string& path, Mode mode,
                 engine::RpcStatusCode code = engine::RpcStatusCode::Unavailable);
    void RefuseUploads(bool refuse);
    void Ban(const std::string& id);
    void SetSave(const std::string& id, std::vector<std::uint8_t> blob, std::string source,
                 std::int64_t number);
    std::optional<std::vector<std::uint8_t>> SaveOf(const std::string& id) const;
    // The number of the account's last save; 0 for an account the server does not know.
    std::int64_t SaveNumberOf(const std::string& id) const;
    std::vector<ReceivedCall> Calls() const;
    std::vector<ReceivedCall> CallsTo(const std::string& path) const;
    // Ends the running season of `type` now: the next call of that type finds the next group and the
    // season's result waiting to be claimed.
    void EndSeason(const std::string& type);
    // The scores of `type` received so far, in order.
    std::vector<float> ScoresReceived(const std::string& type) const;
    // How often the result of `type` was reported claimed.
    int ClaimsOf(const std::string& type) const;

private:
    void Handle(engine::RpcServerCall& call);
    std::vector<std::uint8_t> Answer(const std::string& path, const std::vector<std::uint8_t>& body);
    Account& AccountOf(const std::string& id);
    // The board of that type, made from the default group the first time.
    Board& BoardOf(const std::string& type, engine::DateTime now);
    void ReadData(const std::filesystem::path& folder);

    mutable std::mutex _mutex;
    std::map<std::string, Account> _accounts;
    std::vector<game::MailItem> _mailForNewAccounts;
    std::map<std::string, Promocode> _promocodes;
    game::LeaderboardGroupDataShared _group;
    game::LeaderboardPrizesShared _prizes;
    std::map<std::string, Board> _boards;
    std::map<std::string, std::pair<Mode, engine::RpcStatusCode>> _modes;
    bool _refuseUploads = false;
    std::vector<ReceivedCall> _calls;
    std::unique_ptr<engine::RpcServer> _server;
};

}  // namespace tools
