#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/Core/App/Meta/States/RenamedStateProvider.h"
#include "game/Meta/MainQuest/MainQuestState.h"

namespace game {

// The main quest record's provider: older saves kept the record under the achievements' name.
class MainQuestStateProvider final : public RenamedStateProvider<MainQuestState> {
public:
    static constexpr std::array<std::string_view, 1> FormerNames = {"Meta.Achievements.AchievementsState"};
    using RenamedStateProvider::RenamedStateProvider;

protected:
    std::span<const std::string_view> OldNames() const override { return FormerNames; }
};

}  // namespace game
