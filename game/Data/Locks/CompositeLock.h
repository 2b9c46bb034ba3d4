#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// Other locks combined: all of them open (AND), at least one (OR), not all (NOT).
class CompositeLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.CompositeLock";

    enum class Type : std::int32_t { AND = 0, OR = 1, NOT = 2 };

    Type type = Type::AND;
    // Children may be composite themselves.
    std::vector<std::shared_ptr<Lock>> locks;

    Type CompositeType() const { return type; }
    const std::vector<std::shared_ptr<Lock>>& Locks() const { return locks; }

    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("type", type);
        v("locks", locks);
    }
};

}  // namespace game
