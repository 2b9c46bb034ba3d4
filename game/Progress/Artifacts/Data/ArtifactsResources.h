#pragma once

#include <string>

namespace game {

// The ids of the three artifact resources (the artifacts configuration's RouletteResource,
// EssenceResource and TimeSkipResource).
struct ArtifactsResources {
    std::string RouletteResource;
    std::string EssenceResource;
    std::string TimeSkipResource;
};

}  // namespace game
