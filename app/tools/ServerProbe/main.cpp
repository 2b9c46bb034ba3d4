/*
 * Makes a single remote call to a game server and prints the decoded answer. The command picks the
 * service path and the packed arguments, the call is awaited on this thread by polling, and the
 * command then picks the type the answer is decoded as. The two chains of branches have to stay in
 * step, since a new command needs a branch in both. For upload and download a folder stands for
 * the save copy, one JSON file per record.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/rpc/RpcChannel.h"
#include "engine/rpc/RpcStatus.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"
#include "game/Core/VantorServerShared/Serialization/RecordLogText.h"
#include "game/Core/VantorServerShared/Services/AccountInfoResult.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "game/Core/VantorServerShared/Services/StatesResponseCompressed.h"
#include "game/Services/Server/SaveCopyCodec.h"

// server_probe HOST:PORT sign-in|time|upload DIR|download DIR|mail [--id ID]: one call to a game
// server, its answer decoded and printed as JSON. upload sends every "<TypeName>.json" of DIR as the
// save copy; download writes the copy's records there the same way.
namespace {

using Text = std::optional<std::string>;
using game::MessagePackSerializer;

int Usage() {
    std::fprintf(stderr,
                 "usage: server_probe HOST:PORT sign-in|time|upload DIR|download DIR|mail [--id ID]\n");
    return 2;
}

}  // namespace

// Exits 0 when an answer was decoded and printed, 1 on an exception or a download without a copy,
// 2 for a wrong command line.
int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string address = argv[1];
    const std::string command = argv[2];
    std::filesystem::path folder;
    std::string id = "probe-player";
    int next = 3;
    if (command == "upload" || command == "download") {
        if (argc < 4) return Usage();
        // Only these two commands take a folder, so options start at argv[4] for them and at
        // argv[3] for the others.
        folder = argv[next++];
    } else if (command != "sign-in" && command != "time" && command != "mail") {
        return Usage();
    }
    for (; next < argc; ++next) {
        // "--id" as the last argument has no value and ends in the usage text; when it is given
        // twice, the later one holds.
        if (std::string(argv[next]) == "--id" && next + 1 < argc)
            id = argv[++next];
        else
            return Usage();
    }

    // The scheduler and the dispatcher are built on the loop, so it is declared first and
    // destroyed last.
    engine::FrameLoop loop;
    engine::TaskScheduler scheduler(loop);
    engine::MainThreadDispatcher dispatcher(loop);
    try {
        engine::RpcChannel channel(address);
        engine::RpcCallOptions options;
        // A point in time, not a duration: a call prepared at 12:00:00 is due by 12:00:05, and the
        // time spent reading files for an upload counts against it.
        options.deadline = engine::Clock::UtcNow() + engine::TimeSpan::FromSeconds(5);
        options.headers = {{"version", "0.1"}};
        std::string_view path;
        std::vector<std::uint8_t> request;
        if (command == "sign-in") {
            path = game::IAccountInfoService::GetUserInfo;
            request = MessagePackSerializer::PackArguments(Text(id), Text("Probe"), Text("probe"));
        } else if (command == "time") {
            path = game::IAccountInfoService::GetUtcTime;
            request = MessagePackSerializer::PackArguments();
        } else if (command == "mail") {
            path = game::IMailService::GetItems;
            request = MessagePackSerializer::PackArguments(Text(id));
        } else if (command == "upload") {
            std::vector<game::SaveCopyCodec::StatePair> states;
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                // Subfolders are not entered. The file name without its extension becomes the
                // record's name: "Profile.json" is sent as "Profile".
                if (entry.path().extension() != ".json") continue;
                std::ifstream in(entry.path());
                std::stringstream text;
                text << in.rdbuf();
                states.emplace_back(entry.path().stem().string(), text.str());
            }
            path = game::ISaveLoadService::SaveCompressed;
            request = MessagePackSerializer::PackArguments(
                Text(id), Text("Probe"),
                std::optional<std::vector<std::uint8_t>>(game::SaveCopyCodec::Pack(states)),
                Text("server_probe"), std::int64_t{1});
        } else {
            path = game::ISaveLoadService::LoadCompressed;
            request = MessagePackSerializer::PackArguments(Text(id), Text("Probe"));
        }
        auto call = channel.UnaryCall(path, std::move(request), options);
        // main never runs the frame loop, so the wait itself drains the dispatcher; sleeping 5 ms
        // between rounds keeps it from spinning.
        while (!call.IsCompleted()) {
            dispatcher.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const std::vector<std::uint8_t> body = call.GetResult();
        std::string shown;
        if (command == "sign-in") {
            shown = game::RecordLogText::ToJson(
                MessagePackSerializer::Deserialize<std::optional<game::AccountInfoResult>>(body));
        } else if (command == "time") {
            shown = game::RecordLogText::ToJson(MessagePackSerializer::Deserialize<engine::DateTime>(body));
        } else if (command == "mail") {
            shown = game::RecordLogText::ToJson(
                MessagePackSerializer::Deserialize<std::optional<std::vector<game::MailItem>>>(body));
        } else if (command == "upload") {
            shown = MessagePackSerializer::Deserialize<bool>(body) ? "true" : "false";
        } else {
            const auto copy =
                MessagePackSerializer::Deserialize<std::optional<game::StatesResponseCompressed>>(body);
            // An empty answer, a refusal and a missing copy are treated alike: exit 1, with the
            // folder neither created nor touched.
            if (!copy || !copy->Success || !copy->States) {
                std::printf("{\"Success\":false}\n");
                return 1;
            }
            std::filesystem::create_directories(folder);
            const auto states = game::SaveCopyCodec::Unpack(*copy->States);
            for (const auto& [name, json] : states) {
                const std::filesystem::path file = folder / (name.value_or("") + ".json");
                // The name comes from the server and becomes part of a path. One such as "../Save"
                // would point out of the folder and ".Save" would make a hidden file, so such
                // records are skipped, as is one without a name; the loop goes on with the rest.
                if (!name || name->find('/') != std::string::npos || name->starts_with(".")) {
                    std::fprintf(stderr, "server_probe: skipped a record named \"%s\"\n",
                                 name.value_or("").c_str());
                    continue;
                }
                // Replaces a file of that name; a record without text leaves an empty file.
                std::ofstream(file) << json.value_or("");
            }
            shown = "{\"Success\":true,\"Records\":" + std::to_string(states.size()) + "}";
        }
        std::printf("%s\n", shown.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "server_probe: %s\n", e.what());
        return 1;
    }
    return 0;
}
