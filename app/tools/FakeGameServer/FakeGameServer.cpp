/*
 * Answers the game's remote calls from state held in memory. The constructor loads the JSON data
 * and then starts the RPC server; from there Handle records a call, applies the mode scripted for
 * its path, and otherwise lets Answer decode the MessagePack body and read or change the maps.
 * Calls and test methods share those maps under _mutex; AccountOf, BoardOf and Answer take no lock
 * and rely on their caller holding it. Seasons have no timer: they advance inside BoardOf, when a
 * call or a test touches a board.
 */
#include "app/tools/FakeGameServer/FakeGameServer.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/RewardDataShared.h"
#include "game/Core/VantorServerShared/Leaderboards/LeaderboardRequestData.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"
#include "game/Core/VantorServerShared/Services/AccountInfoResult.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "game/Core/VantorServerShared/Services/StatesResponseCompressed.h"

namespace tools {

namespace {

using game::MessagePackSerializer;
using Text = std::optional<std::string>;

// Decodes a body that holds a call's arguments as one MessagePack array, in the order of T.
template <class... T>
std::tuple<T...> Arguments(const std::vector<std::uint8_t>& body) {
    game::MessagePackReader reader(body);
    // The count must match exactly: Arguments<Text, Text> accepts an array of two and rejects one
    // of three before a value is read.
    if (reader.ReadArrayHeader() != sizeof...(T)) throw game::MessagePackException("wrong argument count");
    std::tuple<T...> values;
    std::apply([&](auto&... v) { (game::ValueCodec<std::decay_t<decltype(v)>>::Read(reader, v), ...); },
               values);
    return values;
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw engine::IOException("Cannot read " + file.string());
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        throw engine::IOException(file.string() + ": " + e.what());
    }
}

std::vector<game::ItemData> Items(const nlohmann::json& list) {
    std::vector<game::ItemData> items;
    for (const auto& entry : list) {
        game::ItemData item;
        item.id = entry.at("id").get<std::string>();
        if (entry.contains("grade")) item.grade = entry.at("grade").get<std::string>();
        item.count = entry.value("count", 1);
        items.push_back(item);
    }
    return items;
}

std::vector<game::RewardWrapperShared> Rewards(const nlohmann::json& list) {
    std::vector<game::RewardWrapperShared> rewards;
    for (const auto& entry : list) {
        game::RewardWrapperShared reward;
        reward.Type = entry.value("type", "Resource");
        reward.ResourceId = entry.value("resourceId", "");
        reward.Count = entry.value("count", 0);
        rewards.push_back(reward);
    }
    return rewards;
}

engine::DateTime ParseTime(const std::string& text) {
    const std::optional<engine::DateTime> time = engine::DateTime::TryParse(text);
    if (!time)
        throw engine::IOException("leaderboard.json: endTime \"" + text + "\" is no ISO date and time");
    return *time;
}

// A group entry of leaderboard.json: its id, members and prize places, each kept as it was when absent.
void ReadGroup(const nlohmann::json& board, game::LeaderboardGroupDataShared& group,
               game::LeaderboardPrizesShared& prizes) {
    if (board.contains("groupId"))
        group.GroupId = game::Guid::TryParse(board.at("groupId").get<std::string>()).value_or(game::Guid{});
    group.IsFilled = board.value("isFilled", group.IsFilled);
    if (board.contains("users")) {
        // Starts a new list, so users given for a type replace those copied from the default group
        // and are not added to them.
        group.Users.emplace();
        for (const auto& entry : board.at("users")) {
            game::LeaderboardUserDataShared user;
            user.Id = entry.at("id").get<std::string>();
            user.Nickname = entry.value("nickname", "");
            user.Points = entry.value("points", 0.0f);
            group.Users->push_back(user);
        }
    }
    // Places is set even when the entry names none, then to an empty list, unless the prizes
    // already hold places copied from the default.
    if (board.contains("places") || !prizes.Places) {
        prizes.Places.emplace();
        for (const auto& entry : board.value("places", nlohmann::json::array())) {
            game::LeaderboardPlaceShared place;
            place.PlaceFrom = entry.at("from").get<int>();
            place.PlaceTo = entry.at("to").get<int>();
            place.Icon = entry.value("icon", "");
            place.Rewards = Rewards(entry.value("rewards", nlohmann::json::array()));
            prizes.Places->push_back(place);
        }
    }
}

}  // namespace

FakeGameServer::FakeGameServer(std::uint16_t port, std::optional<std::filesystem::path> dataFolder) {
    // Must come before the server exists: ReadData changes the maps without the lock, which works
    // only while no call can arrive.
    if (dataFolder) ReadData(*dataFolder);
    _server = std::make_unique<engine::RpcServer>("127.0.0.1", port,
                                                  [this](engine::RpcServerCall& call) { Handle(call); });
}

// The handler captures this, so the server is shut down while the maps and the mutex it uses still
// exist.
FakeGameServer::~FakeGameServer() {
    _server->Shutdown();
}

void FakeGameServer::ReadData(const std::filesystem::path& folder) {
    if (std::filesystem::exists(folder / "accounts.json")) {
        for (const auto& entry : ReadJson(folder / "accounts.json")) {
            // Goes to the map directly and not through AccountOf, so an account listed here starts
            // with an empty mailbox; the mail of mail.json goes to accounts that AccountOf makes.
            Account& account = _accounts[entry.at("id").get<std::string>()];
            account.nickName = entry.value("nickName", "");
            account.banned = entry.value("banned", false);
            account.isNew = false;
            if (entry.contains("save")) {
                // A save given as its records: packed as the client packs them.
                game::MessagePackWriter writer;
                const auto& states = entry.at("save");
                // The blob is an array of pairs of record name and JSON text: {"Gold": {"n": 5}}
                // becomes one pair, "Gold" and the string {"n":5}.
                writer.WriteArrayHeader(static_cast<std::uint32_t>(states.size()));
                for (const auto& [name, state] : states.items()) {
                    writer.WriteArrayHeader(2);
                    writer.Write(std::string_view(name));
                    writer.Write(std::string_view(state.dump()));
                }
                account.save = writer.Take();
                account.lastSaveSource = entry.value("lastSaveSource", "");
                account.lastSaveNumber = entry.value("lastSaveNumber", 1);
            }
        }
    }
    if (std::filesystem::exists(folder / "mail.json")) {
        // Mail dates are relative to this moment, so a mail with "daysAgo" 2 is two days old at
        // every start of the server.
        const engine::DateTime now = engine::Clock::UtcNow();
        for (const auto& entry : ReadJson(folder / "mail.json")) {
            game::MailItem mail;
            mail.UniqueId = entry.at("uniqueId").get<std::string>();
            // The client reads a mail's texts with every backslash dropped: a text that needs an escape
            // (a quote, a backslash, a control character) would reach it broken.
            mail.Message = entry.at("message").dump(-1, ' ', false);
            // dump runs with ASCII escaping off, so letters outside ASCII stay as they are and
            // only a real escape puts a backslash in the text.
            if (mail.Message->find('\\') != std::string::npos)
                throw engine::IOException((folder / "mail.json").string() + ": mail " + *mail.UniqueId +
                                          " has a text that needs an escape, which the game cannot read");
            mail.Date = now - engine::TimeSpan::FromDays(entry.value("daysAgo", 0.0));
            mail.ExpiresDate = now + engine::TimeSpan::FromDays(entry.value("expiresInDays", 30.0));
            if (entry.contains("items")) mail.Items = Items(entry.at("items"));
            _mailForNewAccounts.push_back(mail);
        }
    }
    if (std::filesystem::exists(folder / "promocodes.json")) {
        for (const auto& entry : ReadJson(folder / "promocodes.json")) {
            Promocode& code = _promocodes[entry.at("code").get<std::string>()];
            code.items = Items(entry.value("items", nlohmann::json::array()));
            code.expired = entry.value("expired", false);
            for (const auto& user : entry.value("usedBy", nlohmann::json::array()))
                _accounts[user.get<std::string>()].activatedPromocodes.insert(
                    entry.at("code").get<std::string>());
        }
    }
    if (std::filesystem::exists(folder / "leaderboard.json")) {
        const nlohmann::json board = ReadJson(folder / "leaderboard.json");
        // The default group has to be read before the types, because each type starts as a copy of
        // it and overrides only what its entry names.
        ReadGroup(board, _group, _prizes);
        // The named object is needed: items() refers to the object it is called on, and a
        // temporary would be gone before the loop ran.
        const nlohmann::json types = board.value("types", nlohmann::json::object());
        for (const auto& [type, entry] : types.items()) {
            Board& typed = _boards[type];
            typed.group = _group;
            typed.prizes = _prizes;
            ReadGroup(entry, typed.group, typed.prizes);
            if (entry.contains("endTime")) {
                typed.group.EndTime = ParseTime(entry.at("endTime").get<std::string>());
                typed.endTimeSet = true;
            }
            if (entry.contains("seasonSeconds"))
                typed.nextDuration = engine::TimeSpan::FromSeconds(entry.at("seasonSeconds").get<double>());
            if (entry.contains("nextGroupId"))
                typed.nextGroupId = game::Guid::TryParse(entry.at("nextGroupId").get<std::string>());
            if (entry.contains("result")) {
                const auto& result = entry.at("result");
                game::RewardDataShared reward;
                reward.GroupId = typed.group.GroupId;
                reward.Place = result.value("place", 1);
                reward.Score = result.value("score", 0.0f);
                reward.Icon = result.value("icon", "");
                reward.Rewards = Rewards(result.value("rewards", nlohmann::json::array()));
                typed.resultTemplate = reward;
            }
        }
    }
}

// Finds the account or makes one with its own copy of the starting mail, so claiming or deleting
// touches no other account. The reference stays valid when accounts are added, because std::map
// does not move its nodes.
FakeGameServer::Account& FakeGameServer::AccountOf(const std::string& id) {
    auto [it, added] = _accounts.try_emplace(id);
    if (added) it->second.mail = _mailForNewAccounts;
    return it->second;
}

// Applies to later calls of the path until set again; Mode::Answer restores normal answers. The
// code matters only for Mode::Fail.
void FakeGameServer::SetMode(const std::string& path, Mode mode, engine::RpcStatusCode code) {
    std::lock_guard lock(_mutex);
    _modes[path] = {mode, code};
}

void FakeGameServer::RefuseUploads(bool refuse) {
    std::lock_guard lock(_mutex);
    _refuseUploads = refuse;
}

// An unknown id gets an account first, so a player can be banned before the first sign-in.
void FakeGameServer::Ban(const std::string& id) {
    std::lock_guard lock(_mutex);
    AccountOf(id).banned = true;
}

void FakeGameServer::SetSave(const std::string& id, std::vector<std::uint8_t> blob, std::string source,
                             std::int64_t number) {
    std::lock_guard lock(_mutex);
    Account& account = AccountOf(id);
    account.isNew = false;
    account.save = std::move(blob);
    account.lastSaveSource = std::move(source);
    account.lastSaveNumber = number;
}

// Looks up with find, so asking creates no account. The result is empty both for an unknown id and
// for an account without a save.
std::optional<std::vector<std::uint8_t>> FakeGameServer::SaveOf(const std::string& id) const {
    std::lock_guard lock(_mutex);
    const auto found = _accounts.find(id);
    return found == _accounts.end() ? std::nullopt : found->second.save;
}

std::int64_t FakeGameServer::SaveNumberOf(const std::string& id) const {
    std::lock_guard lock(_mutex);
    const auto found = _accounts.find(id);
    return found == _accounts.end() ? 0 : found->second.lastSaveNumber;
}

std::vector<FakeGameServer::ReceivedCall> FakeGameServer::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

// Leaves the locking to Calls, as std::mutex must not be locked twice by one thread. Entries can
// be moved out because the list is a copy.
std::vector<FakeGameServer::ReceivedCall> FakeGameServer::CallsTo(const std::string& path) const {
    std::vector<ReceivedCall> calls;
    for (ReceivedCall& call : Calls()) {
        if (call.path == path) calls.push_back(std::move(call));
    }
    return calls;
}

void FakeGameServer::Handle(engine::RpcServerCall& call) {
    std::unique_lock lock(_mutex);
    // Recorded before the mode is looked up, so failed and silent calls are in the list too.
    _calls.push_back({call.Path(), call.Header("version"), call.HasDeadline(), call.Request()});
    const auto mode = _modes.find(call.Path());
    if (mode != _modes.end() && mode->second.first == Mode::Silent) return;
    if (mode != _modes.end() && mode->second.first == Mode::Fail) {
        call.Fail(mode->second.second, "scripted failure");
        return;
    }
    std::vector<std::uint8_t> answer;
    try {
        answer = Answer(call.Path(), call.Request());
    } catch (const engine::NotSupportedException& e) {
        lock.unlock();
        call.Fail(engine::RpcStatusCode::Unimplemented, e.what());
        return;
    } catch (const std::exception& e) {
        lock.unlock();
        call.Fail(engine::RpcStatusCode::InvalidArgument, e.what());
        return;
    }
    // The answer is complete and no longer depends on the maps, so the lock can go before it is
    // sent.
    lock.unlock();
    call.Reply(std::move(answer));
}

// Where a branch decodes a body, it does so before it changes a map, so a malformed call leaves
// the state as it was.
std::vector<std::uint8_t> FakeGameServer::Answer(const std::string& path,
                                                 const std::vector<std::uint8_t>& body) {
    using namespace game;
    const engine::DateTime now = engine::Clock::UtcNow();
    if (path == IAccountInfoService::GetUserInfo) {
        const auto [id, nickName, version] = Arguments<Text, Text, Text>(body);
        Account& account = AccountOf(id.value_or(""));
        AccountInfoResult result;
        result.Result = true;
        // The flag is read and then cleared: the first sign-in of a new account gets true, the
        // next one false.
        result.IsNewUser = account.isNew;
        account.isNew = false;
        result.LastSaveDate = account.lastSaveDate;
        result.LastSaveSource = account.lastSaveSource;
        result.NickName = nickName;
        result.LastSaveNumber = account.lastSaveNumber;
        result.EncryptedId = "enc-" + id.value_or("");
        result.IsBanned = account.banned;
        result.AccountCreationTime = now;
        return MessagePackSerializer::Serialize(result);
    }
    if (path == IAccountInfoService::GetUtcTime) return MessagePackSerializer::Serialize(now);
    if (path == ISaveLoadService::SaveCompressed) {
        const auto [id, nickName, states, source, number] =
            Arguments<Text, Text, std::optional<std::vector<std::uint8_t>>, Text, std::int64_t>(body);
        // Checked after the body is decoded and before AccountOf, so a malformed upload still
        // fails and a refused one creates no account.
        if (_refuseUploads) return MessagePackSerializer::Serialize(false);
        Account& account = AccountOf(id.value_or(""));
        account.isNew = false;
        account.save = states;
        account.lastSaveSource = source.value_or("");
        account.lastSaveNumber = number;
        account.lastSaveDate = now;
        return MessagePackSerializer::Serialize(true);
    }
    if (path == ISaveLoadService::LoadCompressed) {
        const auto [id, nickName] = Arguments<Text, Text>(body);
        const Account& account = AccountOf(id.value_or(""));
        StatesResponseCompressed response;
        response.Success = account.save.has_value();
        response.States = account.save;
        return MessagePackSerializer::Serialize(std::optional<StatesResponseCompressed>(response));
    }
    if (path == IMailService::GetItems) {
        // A single argument comes bare and not in an array, so Arguments would reject this body.
        const Text id = MessagePackSerializer::Deserialize<Text>(body);
        return MessagePackSerializer::Serialize(
            std::optional<std::vector<MailItem>>(AccountOf(id.value_or("")).mail));
    }
    if (path == IMailService::Claim || path == IMailService::Delete) {
        const auto [id, guid] = Arguments<Text, Text>(body);
        std::vector<MailItem>& mail = AccountOf(id.value_or("")).mail;
        for (auto it = mail.begin(); it != mail.end(); ++it) {
            if (it->UniqueId != guid) continue;
            if (path == IMailService::Delete) {
                mail.erase(it);
                return MessagePackSerializer::Serialize(true);
            }
            // True only the first time: a second Claim of the same mail finds IsClaimed set and
            // answers false. The mail stays listed until it is deleted.
            const bool claimed = !it->IsClaimed;
            it->IsClaimed = true;
            return MessagePackSerializer::Serialize(claimed);
        }
        return MessagePackSerializer::Serialize(false);
    }
    if (path == IPromocodeService::Activate) {
        const auto [id, code] = Arguments<Text, Text>(body);
        PromocodeResponse response;
        const auto found = _promocodes.find(code.value_or(""));
        Account& account = AccountOf(id.value_or(""));
        if (found == _promocodes.end()) {
            response.Code = PromocodeResponseCode::NotExist;
        } else if (found->second.expired) {
            // Expiry is tested before the insert below, which both checks and records the use. An
            // expired code is therefore not marked as used, and of two calls with a valid one the
            // first gets Success with the items, the second AlwaysActivated.
            response.Code = PromocodeResponseCode::InvalidDate;
        } else if (!account.activatedPromocodes.insert(found->first).second) {
            response.Code = PromocodeResponseCode::AlwaysActivated;
        } else {
            response.Code = PromocodeResponseCode::Success;
            response.Items = found->second.items;
        }
        return MessagePackSerializer::Serialize(std::optional<PromocodeResponse>(response));
    }
    if (path == ILeaderboardService::GetOrCreateCurrentGroupData || path == ILeaderboardService::SetPoints) {
        std::optional<std::string> user;
        std::optional<std::string> type;
        // -1 stands for no score in this call; a negative count sent to SetPoints is treated the
        // same way.
        float points = -1;
        if (path == ILeaderboardService::SetPoints) {
            const auto request = MessagePackSerializer::Deserialize<LeaderboardRequestDataWithCount>(body);
            user = request.UserId();
            type = request.Type();
            points = request.Count();
        } else {
            const auto request = MessagePackSerializer::Deserialize<LeaderboardRequestDataFull>(body);
            user = request.UserId();
            type = request.Type();
        }
        // This may hand an ended season over first, and a score sent after the end then counts for
        // the next group.
        Board& board = BoardOf(type.value_or(""), now);
        if (points >= 0) board.scoresReceived.push_back(points);
        // Works on a copy: IsYou, YourPoints and YourPlace depend on the caller and must not stay
        // in the board.
        LeaderboardGroupDataShared group = board.group;
        if (!group.Users) group.Users.emplace();
        for (LeaderboardUserDataShared& entry : *group.Users) entry.IsYou = entry.Id == user;
        // Without a score in this call, the last one received since the season began is used, or 0
        // if there is none. Scores are kept per type, not per user.
        group.YourPoints =
            points < 0 ? (board.scoresReceived.empty() ? 0 : board.scoresReceived.back()) : points;
        // The place is one more than the number of users with strictly more points. With users at
        // 50, 30 and 10 and YourPoints at 30, only the 50 counts, which gives place 2; a tie does
        // not push the caller down.
        std::int32_t place = 1;
        for (const LeaderboardUserDataShared& entry : *group.Users) {
            if (entry.Points > group.YourPoints) ++place;
        }
        group.YourPlace = place;
        return MessagePackSerializer::Serialize(std::optional<LeaderboardGroupDataShared>(group));
    }
    if (path == ILeaderboardService::GetTimeOfNextLeaderboard) {
        MessagePackSerializer::Deserialize<LeaderboardRequestData>(body);
        return MessagePackSerializer::Serialize(now + engine::TimeSpan::FromHours(2));
    }
    if (path == ILeaderboardService::GetRewardsForGroup) {
        const Guid id = MessagePackSerializer::Deserialize<Guid>(body);
        // Only the groups the boards hold now are compared, in order of type name. An id that none
        // of them holds gets the default prizes.
        for (const auto& [type, board] : _boards) {
            if (board.group.GroupId == id)
                return MessagePackSerializer::Serialize(std::optional<LeaderboardPrizesShared>(board.prizes));
        }
        return MessagePackSerializer::Serialize(std::optional<LeaderboardPrizesShared>(_prizes));
    }
    if (path == ILeaderboardService::GetUnclaimedRewards) {
        const auto request = MessagePackSerializer::Deserialize<LeaderboardRequestData>(body);
        // BoardOf is what moves the result of an ended season into unclaimed, so it has to run
        // before the field is read.
        const Board& board = BoardOf(request.Type().value_or(""), now);
        return MessagePackSerializer::Serialize(board.unclaimed);
    }
    if (path == ILeaderboardService::ClaimRewards) {
        const auto request = MessagePackSerializer::Deserialize<LeaderboardRequestData>(body);
        Board& board = BoardOf(request.Type().value_or(""), now);
        // After this GetUnclaimedRewards has nothing to give until another season ends. The claim
        // is counted even when there was nothing to clear.
        board.unclaimed.reset();
        ++board.claims;
        // 0xC0 is nil in MessagePack.
        return {0xC0};
    }
    if (path == ILeaderboardService::SetPlayerInfo) {
        return {0xC0};
    }
    throw engine::NotSupportedException("No method " + path);
}

}  // namespace tools

namespace tools {

// Finds or makes the board and brings its season up to now, with at most one handover per call.
FakeGameServer::Board& FakeGameServer::BoardOf(const std::string& type, engine::DateTime now) {
    auto [it, added] = _boards.try_emplace(type);
    Board& board = it->second;
    if (added) {
        board.group = _group;
        board.prizes = _prizes;
    }
    // A board without a given end starts its season at its first use, not when the server starts.
    if (!board.endTimeSet) {
        board.group.EndTime = now + board.nextDuration;
        board.endTimeSet = true;
    }
    // A season that has ended leaves its result to claim and hands over to the group that follows.
    if (board.group.EndTime <= now && board.nextGroupId) {
        if (board.resultTemplate) {
            board.unclaimed = board.resultTemplate;
            // Needs the id of the group that has ended, so it has to run before that id is
            // replaced below.
            board.unclaimed->GroupId = board.group.GroupId;
        }
        board.group.GroupId = *board.nextGroupId;
        // The new season counts from the call that notices the end. With "seasonSeconds" 60 and a
        // first use at second 0, a call at second 75 sets the next end to 135, not 120.
        board.group.EndTime = now + board.nextDuration;
        // The id is used up, so the new season does not hand over in turn until EndSeason supplies
        // another.
        board.nextGroupId.reset();
        board.scoresReceived.clear();
    }
    return board;
}

// Only moves the end into the past; the handover itself happens in the next BoardOf.
void FakeGameServer::EndSeason(const std::string& type) {
    std::lock_guard lock(_mutex);
    const engine::DateTime now = engine::Clock::UtcNow();
    // Makes sure the board exists and has endTimeSet; otherwise the next BoardOf would overwrite
    // the end set below.
    Board& board = BoardOf(type, now);
    board.group.EndTime = now - engine::TimeSpan::FromSeconds(1);
    // BoardOf hands over only to a known next group, so an id is made up when there is none.
    if (!board.nextGroupId) board.nextGroupId = game::Guid::NewGuid();
}

// Covers the scores since the last handover, because BoardOf clears the list then.
std::vector<float> FakeGameServer::ScoresReceived(const std::string& type) const {
    std::lock_guard lock(_mutex);
    const auto found = _boards.find(type);
    return found == _boards.end() ? std::vector<float>{} : found->second.scoresReceived;
}

int FakeGameServer::ClaimsOf(const std::string& type) const {
    std::lock_guard lock(_mutex);
    const auto found = _boards.find(type);
    return found == _boards.end() ? 0 : found->second.claims;
}

}  // namespace tools
