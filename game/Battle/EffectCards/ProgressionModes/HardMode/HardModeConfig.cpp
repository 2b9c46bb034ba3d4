/*
 * Checks a hard-mode configuration before use and stops at the first problem by throwing. Validate
 * goes through the wave pools, the challenge pools and then the window names, and its errors pass
 * through one helper that gives them a common form.
 */
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {
namespace {

// A message reads type name, field, problem, as in "Meta.ProgressionModes.HardMode.HardModeConfig:
// _dualEffectCardSources: no pool". Being noreturn, it lets callers use a pointer right after
// their null check.
[[noreturn]] void Fail(std::string_view field, const std::string& what) {
    throw engine::InvalidOperationException(std::string(HardModeConfig::TypeName) + ": " +
                                            std::string(field) + ": " + what);
}

void ValidatePools(const std::vector<DefinitionRef<DualEffectCardSourceScriptableObject>>& pools,
                   std::string_view field) {
    if (pools.empty()) Fail(field, "no pool");
    for (const auto& reference : pools) {
        const DualEffectCardSourceScriptableObject* pool = nullptr;
        try {
            // Resolving may throw as well as give null; the error is rethrown under the field's
            // name so the record can be found.
            pool = reference.Get();
        } catch (const engine::Exception& e) {
            Fail(field, e.what());
        }
        if (!pool) Fail(field, "an empty pool");
        const EffectCardSourceScriptableObject* related = nullptr;
        try {
            related = pool->RelatedSource();
        } catch (const engine::Exception& e) {
            Fail(field, "the pool \"" + reference.Id() + "\": _relatedSource: " + e.what());
        }
        if (!related)
            Fail(field, "the pool \"" + reference.Id() + "\" names no related pool (_relatedSource)");
    }
}

}  // namespace

void HardModeConfig::Validate(const std::function<bool(std::string_view)>& templateExists) const {
    ValidatePools(_dualEffectCardSources, "_dualEffectCardSources");
    ValidatePools(_challengeDualEffectCardSources, "_challengeDualEffectCardSources");
    // Pairs hold pointers to the names, so the loop reads the members themselves without copying
    // strings.
    for (const auto& [field, name] :
         {std::pair<std::string_view, const std::string*>{"_waveEffectCardSelectionPrefabName",
                                                          &_waveEffectCardSelectionPrefabName},
          {"_bossEffectCardSelectionPrefabName", &_bossEffectCardSelectionPrefabName}}) {
        if (!templateExists(*name)) Fail(field, "no window template named \"" + *name + "\"");
    }
}

}  // namespace game
