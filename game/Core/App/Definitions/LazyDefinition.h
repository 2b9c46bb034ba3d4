#pragma once

#include <functional>
#include <memory>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// Stands for one data asset until something asks for it: the asset is loaded by the factory on the
// first GetOrCreate and kept from then on.
class LazyDefinition final : public ILazyDefinition {
public:
    // Loads the record; null when there is nothing to load (asked again on the next request).
    using Factory = std::function<std::shared_ptr<IDefinition>()>;

    LazyDefinition(const DefinitionType& type, Factory factory, ExtraDataMap extraData);
    LazyDefinition(const DefinitionType& type, std::shared_ptr<IDefinition> created, ExtraDataMap extraData);

    const DefinitionType& Type() const override { return _type; }
    bool IsCreated() const override { return _cached != nullptr; }
    const ExtraDataMap& ExtraData() const override { return _extraData; }
    IDefinition* GetOrCreate() override;

private:
    const DefinitionType& _type;
    Factory _factory;
    std::shared_ptr<IDefinition> _cached;
    ExtraDataMap _extraData;
};

}  // namespace game
