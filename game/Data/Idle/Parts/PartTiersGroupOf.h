#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"

namespace game {

// One tier of a group of one part kind: its part definition by id and its rarity pool.
template <class TPart>
struct PartTierResourceOf {
    PartTier Tier = PartTier::Tier1;
    RarityPool Rarity;
    DefinitionReference<TPart> _partRef;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("Rarity", Rarity);
        v("_partRef", _partRef);
    }
};

// The presets of a part model, as its group exposes them.
template <class TPreset>
class IPartCharacteristicsConfig {
public:
    virtual ~IPartCharacteristicsConfig() = default;
    virtual const std::vector<TPreset>& Presets() const = 0;
};

// The presets of a part model.
template <class TPreset>
struct PartCharacteristicsConfigOf final : IPartCharacteristicsConfig<TPreset> {
    std::vector<TPreset> _presets;

    const std::vector<TPreset>& Presets() const override { return _presets; }

    template <class V>
    void Visit(V& v) {
        v("_presets", _presets);
    }
};

// A part group of one kind: TPart is its tiers' definition kind, TPreset its presets' kind.
template <class TPart, class TPreset, PartType Kind>
class PartTiersGroupOf : public PartTiersGroup, public IDefinitionWithReferences {
public:
    PartCharacteristicsConfigOf<TPreset> _characteristics;
    std::vector<PartTierResourceOf<TPart>> _tiers;

    const std::vector<std::shared_ptr<PartCharacteristics>>& Characteristics() const override {
        return _presets;
    }
    const std::vector<PartTierResource>& Tiers() const override { return _tierEntries; }
    PartType GetPartType() const override { return Kind; }

    // Links the tiers' part definitions and the pools' effects; errors name the group and the field.
    void LinkReferences(IDefinitionsProvider& definitions) override {
        _tierEntries.clear();
        for (std::size_t i = 0; i < _tiers.size(); ++i) {
            PartTierResourceOf<TPart>& tier = _tiers[i];
            tier._partRef.Link(definitions, Id(), "_tiers[" + std::to_string(i) + "]._partRef");
            PartTierResource entry{tier.Tier, tier._partRef.Id(), tier.Rarity, tier._partRef.Get()};
            entry.Rarity.Link(definitions, Id() + " _tiers[" + std::to_string(i) + "]");
            _tierEntries.push_back(std::move(entry));
        }
        _presets.clear();
        for (const TPreset& preset : _characteristics._presets)
            _presets.push_back(std::make_shared<TPreset>(preset));
    }

    template <class V>
    void Visit(V& v) {
        v("_characteristics", _characteristics);
        v("_tiers", _tiers);
    }

protected:
    std::vector<std::string> TierPartIds() const override {
        std::vector<std::string> ids;
        for (const auto& tier : _tiers) ids.push_back(tier._partRef.Id());
        return ids;
    }

private:
    // The tiers and presets as the base reads them, made when the group is linked.
    std::vector<PartTierResource> _tierEntries;
    std::vector<std::shared_ptr<PartCharacteristics>> _presets;
};

}  // namespace game
