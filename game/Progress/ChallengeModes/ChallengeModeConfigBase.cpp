/*
 * Checks the common fields of a challenge mode's record and throws on the first broken rule, in
 * the order mode, ticket, ticket limit, ad limit. The lock is not checked, so a record may lack
 * one.
 */
#include "game/Progress/ChallengeModes/ChallengeModeConfigBase.h"

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"

namespace game {

void ChallengeModeConfigBase::ValidateBase(const std::string& recordName) const {
    auto fail = [&recordName](const std::string& field, const std::string& why) {
        throw engine::InvalidOperationException("Challenge mode configuration \"" + recordName +
                                                "\": " + field + " " + why);
    };
    if (!LevelModeExtensions::IsChallenge(_levelMode))
        fail("LevelMode",
             std::string("is ") + std::string(engine::EnumName(_levelMode)) + ", not a challenge mode");
    if (_ticket.Get() == nullptr) fail("Ticket", "is empty");
    if (_ticketLimit < 0) fail("TicketLimit", "is negative (" + std::to_string(_ticketLimit) + ")");
    // Zero passes: with an ad limit of 0 the mode simply offers no ad entry.
    if (_adLimit < 0) fail("AdLimit", "is negative (" + std::to_string(_adLimit) + ")");
}

}  // namespace game
