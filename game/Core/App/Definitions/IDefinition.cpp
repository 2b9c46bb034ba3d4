/*
 * Supplies the defaults of definitions: a shared empty extra-data map and the type lookup by
 * run-time class.
 */
#include "game/Core/App/Definitions/IDefinition.h"

#include <string>
#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "engine/serialization/MemberKinds.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace game {

const ExtraDataMap& ILazyDefinition::ExtraData() const {
    return EmptyExtraData();
}

const ExtraDataMap& ILazyDefinition::EmptyExtraData() {
    static const ExtraDataMap empty;
    return empty;
}

const DefinitionType& IDefinition::Type() const {
    // The lookup uses the most derived class, so a subclass of a registered record needs its own
    // registration. A descriptor of another kind fails the cast and is treated as not registered.
    const auto* type = dynamic_cast<const DefinitionType*>(TypeRegistry::Find(typeid(*this)));
    if (!type) {
        throw engine::InvalidOperationException("The record type " +
                                                engine::serialization::DemangledTypeName(typeid(*this)) +
                                                " is not registered as a definition type");
    }
    return *type;
}

}  // namespace game
