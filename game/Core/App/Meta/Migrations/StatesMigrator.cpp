/*
 * Groups the migrations by record type when constructed, then upgrades a stored text by chaining
 * those whose versions meet. The check in the constructor makes each step raise the version, which
 * is what lets the loop end.
 */
#include "game/Core/App/Meta/Migrations/StatesMigrator.h"

#include "engine/core/Exceptions.h"

namespace game {

StatesMigrator::StatesMigrator(std::vector<IMigration*> migrations, StatesSerializer& statesSerializer)
    : _statesSerializer(statesSerializer) {
    for (IMigration* migration : migrations) {
        if (migration->ToVersion() <= migration->FromVersion()) {
            // A migration that does not raise the version would run for ever.
            throw engine::ArgumentException("The migration of " + std::string(migration->StateType()) +
                                            " from version " + std::to_string(migration->FromVersion()) +
                                            " goes to version " + std::to_string(migration->ToVersion()) +
                                            ", which is not later");
        }
        _migrations[std::string(migration->StateType())].push_back(migration);
    }
}

void StatesMigrator::Run(const std::vector<IMigration*>& migrations, std::string& data) {
    // The version is read from the text only once; later steps trust ToVersion. With migrations 1
    // to 2 and 2 to 4, a text of version 1 ends at 4.
    std::int32_t version = _statesSerializer.Deserialize<StateVersion>(data).Version;
    for (;;) {
        IMigration* next = nullptr;
        // If two migrations accept the same version, the one registered first runs.
        for (IMigration* migration : migrations) {
            if (migration->FromVersion() == version) {
                next = migration;
                break;
            }
        }
        if (!next) return;
        // If a step throws, `data` keeps the result of the last completed step.
        data = next->Execute(data);
        version = next->ToVersion();
    }
}

}  // namespace game
