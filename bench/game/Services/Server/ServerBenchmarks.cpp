/*
 * Measures packing and unpacking a save copy, decoding a leaderboard group and making one RPC
 * round trip to a server in the same process. The two save copy benchmarks work on the same
 * generated records, so their times can be set side by side. Inputs, server and channel are made
 * before the timed loops.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/FrameLoop.h"
#include "engine/rpc/RpcChannel.h"
#include "engine/rpc/RpcServer.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardGroupDataShared.h"
#include "game/Services/Server/SaveCopyCodec.h"

namespace {

// 75 records of about 4 KB of JSON each, about 300 KB in all.
std::vector<game::SaveCopyCodec::StatePair> Records() {
    std::vector<game::SaveCopyCodec::StatePair> records;
    for (int r = 0; r < 75; ++r) {
        std::string json = "{\"Items\":[";
        // The size is tested before an item is added, so a record ends less than one item past
        // 4000 characters, plus the closing brackets. With r = 2 and i = 3 the item is "item_23"
        // with Count 39; at i = 77 the product 1001 wraps to 4.
        for (int i = 0; json.size() < 4000; ++i)
            json += (i ? "," : "") + std::string("{\"Id\":\"item_") + std::to_string(i * 7 + r) +
                    "\",\"Count\":" + std::to_string(i * 13 % 997) + ",\"IsNew\":false}";
        json += "]}";
        records.emplace_back("Meta.Records.State" + std::to_string(r), json);
    }
    return records;
}

void BM_PackAndCompressSaveCopy(benchmark::State& state) {
    const auto records = Records();
    for (auto _ : state) benchmark::DoNotOptimize(game::SaveCopyCodec::Pack(records));
}
BENCHMARK(BM_PackAndCompressSaveCopy)->Unit(benchmark::kMillisecond);

void BM_UnpackSaveCopy(benchmark::State& state) {
    const auto blob = game::SaveCopyCodec::Pack(Records());
    for (auto _ : state) benchmark::DoNotOptimize(game::SaveCopyCodec::Unpack(blob));
}
BENCHMARK(BM_UnpackSaveCopy)->Unit(benchmark::kMillisecond);

void BM_DecodeLeaderboardGroupOf50(benchmark::State& state) {
    game::LeaderboardGroupDataShared group;
    group.GroupId = game::Guid::NewGuid();
    // The list has to be created before the loop below adds users through the arrow.
    group.Users.emplace();
    for (int i = 0; i < 50; ++i) {
        game::LeaderboardUserDataShared user;
        user.Id = "user-" + std::to_string(i);
        user.Nickname = "Player number " + std::to_string(i);
        user.Points = static_cast<float>(i * 37);
        user.Avatar = "avatar_" + std::to_string(i % 8);
        user.Frame = "frame_" + std::to_string(i % 5);
        group.Users->push_back(user);
    }
    const auto body = game::MessagePackSerializer::Serialize(group);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            game::MessagePackSerializer::Deserialize<game::LeaderboardGroupDataShared>(body));
}
BENCHMARK(BM_DecodeLeaderboardGroupOf50)->Unit(benchmark::kMicrosecond);

void BM_LoopbackUnaryCall(benchmark::State& state) {
    engine::FrameLoop loop;
    engine::TaskScheduler scheduler(loop);
    engine::MainThreadDispatcher dispatcher(loop);
    // Port 0 lets the system pick a free port, so the channel must take its address from the
    // server. The handler sends the request back unchanged.
    engine::RpcServer server("127.0.0.1", 0, [](engine::RpcServerCall& call) { call.Reply(call.Request()); });
    engine::RpcChannel channel(server.Address());
    const std::vector<std::uint8_t> body(64, 0x2A);
    for (auto _ : state) {
        auto call = channel.UnaryCall("Echo/Call", body);
        // Polls instead of blocking, so that this thread keeps draining the dispatcher until the
        // call completes; the result is read only after that.
        while (!call.IsCompleted()) {
            dispatcher.Drain();
            std::this_thread::yield();
        }
        benchmark::DoNotOptimize(call.GetResult());
    }
}
BENCHMARK(BM_LoopbackUnaryCall)->Unit(benchmark::kMicrosecond);

}  // namespace
