#pragma once

#include <map>  // also std::less<>, without the weight of <functional>
#include <string>
#include <string_view>

namespace game {

class DefinitionType;
class IDefinition;

// Extra information about a definition, kept in the resources map ("DefinitionId" and grouping keys).
using ExtraDataMap = std::map<std::string, std::string, std::less<>>;

// A definition (a configuration record) that may not exist yet: data assets are loaded the first time
// something asks for them.
class ILazyDefinition {
public:
    virtual ~ILazyDefinition() = default;

    // The record's type.
    virtual const DefinitionType& Type() const = 0;
    virtual bool IsCreated() const = 0;
    virtual const ExtraDataMap& ExtraData() const;
    // The record, made on the first call; null when it could not be made (asked again next time).
    virtual IDefinition* GetOrCreate() = 0;

    static const ExtraDataMap& EmptyExtraData();
};

// A configuration record. It is its own lazy definition: always created, of its run-time type, with no
// extra data. Records are read-only once loaded.
class IDefinition : public virtual ILazyDefinition {
public:
    // The registered type of the record's run-time class; throws InvalidOperationException for a
    // class that was never registered (TypeRegistry).
    const DefinitionType& Type() const final;
    bool IsCreated() const final { return true; }
    IDefinition* GetOrCreate() final { return this; }
};

// A record found by its id. Ids share one namespace across every record type.
class IDefinitionById : public virtual IDefinition {
public:
    // The key under which the resources map keeps a data asset's id.
    static constexpr std::string_view IdKeyResMap = "DefinitionId";

    virtual const std::string& Id() const = 0;
};

// A record type that has exactly one record, found by its type alone.
class IDefinitionSingle : public virtual IDefinition {};

}  // namespace game
