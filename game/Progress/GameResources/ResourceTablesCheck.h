#pragma once

namespace engine {
class Container;
}

namespace game {

// The start-up check of the tables the wallet and the scaling rely on: a new player's inventory and
// the positions every scaled reward reaches. A table that fails stops the start with an
// InvalidOperationException naming the table and the field.
class ResourceTablesCheck {
public:
    // Checks the tables the scope holds; a table that is not there is not checked.
    static void Check(engine::Container& container);
};

}  // namespace game
