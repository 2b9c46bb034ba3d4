/*
 * Turns record ids into records through the attached provider, picks the lookup that applies to a
 * reading, and builds the errors for references that fail.
 */
#include "game/Core/App/Definitions/DefinitionLookup.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/SerializationContext.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Definitions/InvalidCastException.h"

namespace game {

DefinitionLookup::~DefinitionLookup() {
    // The shared read context may still point here; without this, `Of` could return a destroyed
    // lookup.
    DefinitionType::ClearReadContext(this);
}

IDefinition* DefinitionLookup::Find(std::string_view id) const {
    if (!_provider) return nullptr;
    IDefinition* record = nullptr;
    // The result of the call is not checked: a miss shows as `record` keeping its initial null.
    _provider->TryGet<IDefinition>(id, record);
    return record;
}

const DefinitionLookup* DefinitionLookup::Of(const engine::SerializationContext& context) {
    // A lookup carried by the context itself takes precedence over the shared one.
    if (const auto* own = context.Find<const DefinitionLookup>()) return own;
    // The engine reads scene templates without the installation's readers: their references resolve
    // through the installation's lookup all the same.
    return DefinitionType::ReadContext().Find<const DefinitionLookup>();
}

void DefinitionLookup::ThrowMissing(std::string_view id) {
    throw engine::KeyNotFoundException("The referenced definition \"" + std::string(id) +
                                       "\" does not exist");
}

void DefinitionLookup::ThrowNotA(std::string_view id, const IDefinition& found, std::string_view wanted) {
    throw InvalidCastException("The referenced definition \"" + std::string(id) + "\" is a " +
                               found.Type().FullName() + ", not a " + std::string(wanted));
}

}  // namespace game
