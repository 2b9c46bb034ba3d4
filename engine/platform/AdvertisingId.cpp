/*
 * Returns the id given through SetAdvertisingId, and throws NotSupportedException while there is
 * none.
 */
#include "engine/platform/AdvertisingId.h"

#include "engine/core/Exceptions.h"

namespace engine {

std::string StandInAdvertisingIdProvider::GetAdvertisingId() {
    if (!_id) throw NotSupportedException("This platform has no advertising id");
    return *_id;
}

}  // namespace engine
