#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace game {

// The definition of a resource; its Id (the asset's name) identifies it, such as "Coins_Res".
// Resource kinds derive from it and are told apart by class.
class GameResourceBase {
public:
    explicit GameResourceBase(std::string id) : _id(std::move(id)) {}
    virtual ~GameResourceBase() = default;

    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

}  // namespace game
