#pragma once

#include <string_view>

namespace engine {
class SerializationContext;
}

namespace game {

class IDefinition;
class IDefinitionsProvider;

// How the references inside the records of one installation find the records they name (DefinitionRef):
// the installer makes one lookup before it reads the tables and data assets, hands it to their readers
// through DefinitionType::ReadContext(), and attaches the installation's provider once it is built. The
// lookup lives as long as the records read under it (the root scope owns it).
class DefinitionLookup {
public:
    DefinitionLookup() = default;
    DefinitionLookup(const DefinitionLookup&) = delete;
    DefinitionLookup& operator=(const DefinitionLookup&) = delete;
    // Stops being the read context's lookup if it still is.
    ~DefinitionLookup();

    // The provider the references resolve through; null detaches.
    void Attach(IDefinitionsProvider* provider) { _provider = provider; }
    IDefinitionsProvider* Provider() const { return _provider; }

    // The record with that id (a data asset is loaded now); null for an unknown id, for a record that
    // cannot be loaded, and while no provider is attached.
    IDefinition* Find(std::string_view id) const;

    // The lookup of a reading's context, else the installation's read lookup (scene templates), or null
    // (records read by the content tools resolve nothing).
    static const DefinitionLookup* Of(const engine::SerializationContext& context);

    // The errors of a reference: KeyNotFoundException for an id that names nothing, InvalidCastException
    // for a record of another type than `wanted`.
    [[noreturn]] static void ThrowMissing(std::string_view id);
    [[noreturn]] static void ThrowNotA(std::string_view id, const IDefinition& found,
                                       std::string_view wanted);

private:
    IDefinitionsProvider* _provider = nullptr;
};

}  // namespace game
