#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/ModifyingParameters/ModificatorType.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// The definition of an effect that changes a parameter: a value per stack of one modifier kind,
// optionally for a limited time.
class ModifyingParametersBoosterData : public BoosterEffectData, public IStackableBoosterData {
public:
    static constexpr std::string_view DurationLocalizationKey = "ParamModificatorFormatExtension_Duration";

    const ModifyingParametersBoosterData* AsParametersModifier() const final { return this; }

    ParamType parameterType = ParamType::MoveSpeed;
    ModificatorType modificationType = ModificatorType::Abs;
    // Per stack; a fraction for the percentage kinds (0.25 is 25 %).
    float value = 0;
    // A re-add from the same slot leaves the held effect as it is: no restart, no stacks.
    bool dontReactivate = false;
    // Seconds; 0 or less: until removed.
    float time = 0;
    // Shows the value with a percent sign when set to a percentage kind.
    Optional<ModificatorType> _displayAs;
    // The key of the name shown instead of the parameter's name.
    Optional<std::string> OverrideDisplayParamType;
    // The key of the description pattern used instead of "<id>_FormatDesc".
    Optional<std::string> OverrideDisplayInfo;
    // Below 1: no cap.
    std::int32_t maxStackCount = 0;

    // value x level, x 100 for the percentage kinds.
    float GetValue(float level) const { return value * level * GetValueModifier(); }
    virtual float GetValue() const { return value; }
    float GetValueModifier() const;
    bool DisplayAsPtc() const;
    // A percent sign is shown for a percentage kind, a percentage display or the critical chance.
    bool AddPctSign() const;
    virtual bool ShowBaseValue() const { return true; }
    virtual bool ApplyAsRarityEffectToSourceOnly() const { return false; }
    float MaxStackCount() const override { return static_cast<float>(maxStackCount); }

    // The text of OverrideDisplayParamType when set, else the parameter's display name.
    std::string GetDefaultEffectName(ILocalizationManager& localization) const override;
    // The weapons text and the conditions text.
    virtual std::pair<std::string, std::string> GetDescription(ILocalizationManager& localization,
                                                               std::string* builder = nullptr) const;
    // The names of the chosen weapon kinds joined by ", " when weapons are chosen; empty otherwise.
    virtual std::string LocalizeWeapons(ILocalizationManager& localization,
                                        std::string* builder = nullptr) const;
    // The duration text when the effect is timed; empty otherwise.
    std::string LocalizeDuration(ILocalizationManager& localization) const;
    // Appends the duration text to `text` when the effect is timed.
    void TryLocalizeDuration(ILocalizationManager& localization, std::string& text) const;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("parameterType", parameterType);
        v("modificationType", modificationType);
        v("value", value);
        v("dontReactivate", dontReactivate);
        v("time", time);
        v("_displayAs", _displayAs);
        v("OverrideDisplayParamType", OverrideDisplayParamType);
        v("OverrideDisplayInfo", OverrideDisplayInfo);
        v("maxStackCount", maxStackCount);
    }
};

}  // namespace game
