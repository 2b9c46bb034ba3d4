#pragma once

// The records the game server sends back, as the client decodes them: shared by the fuzz target of
// the server's records and the program that writes its seeds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardGroupDataShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardPrizesShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/RewardDataShared.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"
#include "game/Core/VantorServerShared/Services/AccountInfoResult.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"
#include "game/Core/VantorServerShared/Services/PromocodeResponse.h"
#include "game/Core/VantorServerShared/Services/StatesResponseCompressed.h"

namespace fuzz {

// An input's first byte picks one of these (modulo their count); the rest is the answer's body.
using ServerAnswers =
    std::tuple<std::optional<game::AccountInfoResult>, engine::DateTime, bool,
               std::optional<game::StatesResponseCompressed>, std::optional<game::LeaderboardGroupDataShared>,
               std::optional<game::RewardDataShared>, std::optional<game::LeaderboardPrizesShared>,
               std::optional<std::vector<game::MailItem>>, std::optional<game::PromocodeResponse>>;

inline constexpr std::size_t ServerAnswerCount = std::tuple_size_v<ServerAnswers>;

// Calls `f` with std::type_identity of the answer type at `index`.
template <class F>
void WithServerAnswer(std::size_t index, F&& f) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((I == index ? (f(std::type_identity<std::tuple_element_t<I, ServerAnswers>>{}), 0) : 0), ...);
    }
    (std::make_index_sequence<ServerAnswerCount>{});
}

}  // namespace fuzz
