#include "game/Utils/PurchaseUtils.h"

#include <exception>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace game {

std::string PurchaseUtils::GetAndroidAdvertiserId() {
    try {
        engine::Platform* platform = engine::Platform::TryCurrent();
        if (!platform) throw engine::InvalidOperationException("No platform is running");
        return platform->GetAdvertisingIdProvider().GetAdvertisingId();
    } catch (const std::exception& e) {
        engine::Log::Error("Failed to get advertising ID");
        engine::Log::Error(e.what());
        return {};
    }
}

}  // namespace game
