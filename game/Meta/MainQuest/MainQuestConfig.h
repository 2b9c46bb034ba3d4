#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Meta/MainQuest/MainQuestData.h"

namespace game {

// The main quest chain, in the order the quests become current.
class MainQuestConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.MainQuest.MainQuestConfig";

    const std::vector<MainQuestData>& Quests() const { return _quests; }
    void SetQuests(std::vector<MainQuestData> quests) { _quests = std::move(quests); }

    template <class V>
    void Visit(V& v) {
        v("_quests", _quests);
    }

private:
    std::vector<MainQuestData> _quests;
};

}  // namespace game
