#pragma once

#include <set>
#include <string>
#include <string_view>

namespace game {

// The unique items the player has not looked at yet, by GUID.
class UnSeenResourcesModule {
public:
    virtual ~UnSeenResourcesModule() = default;
    virtual bool Contains(std::string_view guid) const { return _unseen.contains(std::string(guid)); }
    virtual void MarkResourceIsSeen(std::string_view guid) { _unseen.erase(std::string(guid)); }
    void MarkUnseen(std::string guid) { _unseen.insert(std::move(guid)); }

private:
    std::set<std::string> _unseen;
};

}  // namespace game
