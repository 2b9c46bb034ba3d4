#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Utils/Random/DeterministicRandom.h"

namespace game {

// A list of display names to pick from (new players, generated partners, bots).
class DefaultNamesConfig : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Data.DefaultNamesConfig";

    const std::vector<std::string>& DefaultNames() const { return defaultNames; }
    // One of the names, uniformly; the list must not be empty.
    std::string GetRandomName(DeterministicRandom& random) const {
        return defaultNames[static_cast<std::size_t>(
            random.Next(static_cast<std::int32_t>(defaultNames.size())))];
    }

    template <class V>
    void Visit(V& v) {
        v("defaultNames", defaultNames);
    }

    std::vector<std::string> defaultNames;
};

// The names a new player starts with (a single asset).
class DefaultPlayerNamesConfig final : public DefaultNamesConfig, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.DefaultPlayerNamesConfig";
};

}  // namespace game
