#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Migrations/IMigration.h"
#include "game/Core/App/Meta/Serialization/StatesSerializer.h"
#include "game/Core/App/Meta/States/IWithVersionState.h"

namespace game {

// The version header of a stored record text: its "Version" member, 0 when absent.
struct StateVersion {
    static constexpr std::string_view TypeName = "Core.Meta.Migrations.StateVersion";
    std::int32_t Version = 0;
    template <class V>
    void Visit(V& v) {
        v("Version", Version);
    }
};

// Upgrades the text of a versioned record before it is read: the registered migrations of its type run
// in turn, each taking the version the previous one produced, until none accepts the current version.
// It writes nothing: the upgraded text reaches the save file when the record is next written.
class StatesMigrator {
public:
    using Dependencies = engine::TypeList<std::vector<IMigration*>, StatesSerializer&>;
    // Throws ArgumentException for a migration whose ToVersion is not above its FromVersion.
    StatesMigrator(std::vector<IMigration*> migrations, StatesSerializer& statesSerializer);

    // Replaces `data` with the text of the highest version its migrations reach; leaves it unchanged
    // when T is not versioned or has no migrations. Errors of the serializer and of a migration reach
    // the caller.
    template <class T>
    void ProcessMigration(std::string& data) {
        if constexpr (std::is_base_of_v<IWithVersionState, T>) {
            auto found = _migrations.find(T::TypeName);
            if (found == _migrations.end()) return;
            Run(found->second, data);
        }
    }

private:
    void Run(const std::vector<IMigration*>& migrations, std::string& data);

    std::map<std::string, std::vector<IMigration*>, std::less<>> _migrations;
    StatesSerializer& _statesSerializer;
};

}  // namespace game
