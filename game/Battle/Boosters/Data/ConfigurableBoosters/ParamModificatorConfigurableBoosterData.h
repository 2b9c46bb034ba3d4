#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/Battle/Boosters/Data/ConfigurableBoosters/ConfigurableBoosterData.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"

namespace game {

// Timed stacks of a parameter modifier: the modifier carries as many stacks as the entries hold.
class ParamModificatorConfigurableBoosterData : public ConfigurableBoosterData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ConfigurableBoosters.ParamModificatorConfigurableBoosterData";

    DefinitionReference<ParamModificatorBoosterData> ParamModificator;
    // Used instead of Id + "_PerStackFormat" when set.
    std::optional<std::string> _overridePerStackFormat;

    // The modifier's localised name.
    std::string GetDefaultEffectName(ILocalizationManager& localization) const override;
    // The pattern with the modifier's value text at `level`, in the accent style.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override {
        ParamModificator.Link(definitions, Id(), "ParamModificator");
    }

    template <class V>
    void Visit(V& v) {
        ConfigurableBoosterData::Visit(v);
        v("ParamModificator", ParamModificator);
        v("_overridePerStackFormat", _overridePerStackFormat);
    }
};

// A parameter-stack booster that also makes the weapon glow with its stacks.
class WarmUpBoosterData final : public ParamModificatorConfigurableBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.ConfigurableBoosters.WarmUpBoosterData";
};

}  // namespace game
