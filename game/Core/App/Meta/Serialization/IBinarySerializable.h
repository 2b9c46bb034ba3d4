#pragma once

namespace game {

// Marks a configuration record type that has a compact binary form (its tables may ship in it).
class IBinarySerializable {
public:
    virtual ~IBinarySerializable() = default;
};

}  // namespace game
