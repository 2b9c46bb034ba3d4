/*
 * Supplies the context's one shared empty instance, built on the first call, and the throw that
 * Get ends in, which names the requested type readably.
 */
#include "engine/serialization/SerializationContext.h"

#include "engine/core/Exceptions.h"
#include "engine/serialization/MemberKinds.h"

namespace engine {

const SerializationContext& SerializationContext::Empty() {
    static const SerializationContext empty;
    return empty;
}

void SerializationContext::ThrowMissing(const std::type_info& type) {
    throw InvalidOperationException("The serialization context holds no " +
                                    serialization::DemangledTypeName(type) + ".");
}

}  // namespace engine
