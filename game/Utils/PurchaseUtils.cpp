/*
 * Fetches the advertising id inside one try block, so a std::exception from the provider lookup or
 * the query ends as an empty string.
 */
#include "game/Utils/PurchaseUtils.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace game {

std::string PurchaseUtils::GetAndroidAdvertiserId(engine::Platform& platform) {
    try {
        return platform.GetAdvertisingIdProvider().GetAdvertisingId();
    } catch (const std::exception& e) {
        engine::Log::Error("Failed to get advertising ID");
        engine::Log::Error(e.what());
        return {};
    }
}

}  // namespace game
