#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Meta/StreamHighlights/StreamHighlightsTask.h"

namespace game {

// A group of achievements (a data asset; its id is the category's title key). Categories show in
// ascending priority.
class StreamHighlightsCategory final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Meta.StreamHighlights.StreamHighlightsCategory";

    std::int32_t Priority = 0;
    std::vector<StreamHighlightsTask> Tasks;

    template <class V>
    void Visit(V& v) {
        v("Priority", Priority);
        v("Tasks", Tasks);
    }
};

}  // namespace game
