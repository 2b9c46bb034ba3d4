#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "game/Units/IBattleUnitLists.h"
#include "game/Units/Unit.h"

namespace units_test {

// The battle's unit lists as the test fills them.
class FakeBattleUnits final : public game::IBattleUnitLists {
public:
    void CopyUnits(List list, std::vector<engine::Ref<game::Unit>>& out) const override {
        // Any list other than enemies or allies falls through to the chests. Units are appended,
        // so whatever `out` already holds stays in it.
        const auto& units = list == List::Enemies ? enemies : list == List::Allies ? allies : chests;
        for (game::Unit* unit : units) out.emplace_back(unit);
    }
    // Plain pointers that own nothing: the test keeps the units alive for as long as they are
    // listed.
    std::vector<game::Unit*> enemies;
    std::vector<game::Unit*> allies;
    std::vector<game::Unit*> chests;
};

// The errors and warnings logged while it lives.
class LoggedProblems {
public:
    LoggedProblems() {
        _id =
            engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
                // The message arrives as a view, so it is copied into a string that can be read
                // after the log call has returned.
                if (type == engine::LogType::Error) errors.emplace_back(message);
                if (type == engine::LogType::Warning) warnings.emplace_back(message);
            });
    }
    ~LoggedProblems() { engine::Log::Unsubscribe(_id); }
    // The subscribed callback holds `this`. A copy would share the subscription id and end the
    // subscription of the original when destroyed.
    LoggedProblems(const LoggedProblems&) = delete;
    LoggedProblems& operator=(const LoggedProblems&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    engine::Log::SubscriptionId _id{};
};

}  // namespace units_test
