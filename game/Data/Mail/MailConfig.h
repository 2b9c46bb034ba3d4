#pragma once

#include <memory>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// How often the hub asks for mail and when the mail badge may show (a single data asset).
class MailConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Mail.MailConfig";

    // Seconds of game time between two silent mailbox fetches; a value not above 0 or not finite is
    // read as 1 with a warning.
    float CheckMailDelay = 1;
    // The badge shows only once unlocked; none is unlocked.
    std::shared_ptr<game::Lock> MailLock;

    template <class V>
    void Visit(V& v) {
        v("CheckMailDelay", CheckMailDelay);
        v("MailLock", MailLock);
    }
};

}  // namespace game
