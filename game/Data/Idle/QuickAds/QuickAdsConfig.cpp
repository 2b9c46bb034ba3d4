/*
 * Checks the quick-ad table entry by entry and stops at the first problem with an exception that
 * says where it is. A table without entries passes.
 */
#include "game/Data/Idle/QuickAds/QuickAdsConfig.h"

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"

namespace game {

namespace {

[[noreturn]] void Fail(const QuickAdEntry& entry, std::string_view field, const std::string& what) {
    throw engine::InvalidOperationException(std::string(QuickAdsConfig::TypeName) + ": QuickAds entry \"" +
                                            entry.Id + "\", " + std::string(field) + ": " + what);
}

}  // namespace

void QuickAdsConfig::Validate() const {
    for (const QuickAdEntry& entry : QuickAds) {
        if (entry.Variants.empty()) Fail(entry, "Variants", "no variant");
        for (const DefinitionRef<QuickAdVariant>& reference : entry.Variants) {
            const QuickAdVariant* variant = nullptr;
            try {
                // A failed lookup is reported again through Fail, which adds the entry's id to the
                // original message.
                variant = reference.Get();
            } catch (const engine::Exception& e) {
                Fail(entry, "Variants", e.what());
            }
            // Fail never returns, so variant is non-null from here on.
            if (!variant) Fail(entry, "Variants", "an empty variant");
            // For example, a resource variant configured with type Pet ends here, because its
            // MatchesType accepts the other types only.
            if (!variant->MatchesType()) {
                Fail(entry, "Variants",
                     "the variant \"" + reference.Id() + "\" is of type " +
                         std::string(engine::EnumToString(variant->QuickAdType)) +
                         ", which its kind does not show");
            }
        }
    }
}

}  // namespace game
