/*
 * Builds the progress text of a download, such as "1kB/3kB" for 1500 of 2001 bytes; the opposite
 * roundings keep an unfinished download from looking complete.
 */
#include "game/Services/Bundles/BundleManagerExtensions.h"

#include <cmath>

#include "game/Utils/Formatting/StringFormat.h"

namespace game {

std::string BundleManagerExtensions::GetLoadingMessage(std::int64_t loadedBytes, std::int64_t bytesToLoad) {
    const auto loaded = static_cast<std::int64_t>(std::floor(static_cast<float>(loadedBytes) * 0.001f));
    const auto total = static_cast<std::int64_t>(std::ceil(static_cast<float>(bytesToLoad) * 0.001f));
    return StringFormat::Format("{0}kB/{1}kB", {loaded, total});
}

}  // namespace game
