#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

// How many collectables of each set the player has unlocked.
class CollectablesModule {
public:
    virtual ~CollectablesModule() = default;
    virtual int CollectablesSetLvl(std::string_view setId) {
        return _levels.try_emplace(std::string(setId), 0).first->second;
    }
    void SetLevel(std::string setId, int level) { _levels[std::move(setId)] = level; }

private:
    std::map<std::string, int, std::less<>> _levels;
};

}  // namespace game
