#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/LevelMode.h"
#include "game/Data/Locks/Lock.h"
#include "game/Progress/ChallengeModes/IBaseChallengeConfig.h"

namespace game {

// The stored fields of every challenge mode's record, in their asset order.
class ChallengeModeConfigBase : public virtual IDefinition, public IBaseChallengeConfig {
public:
    game::LevelMode LevelMode() const override { return _levelMode; }
    const game::Lock* Lock() const override { return _lock.get(); }
    const GameResourceBase* Ticket() const override { return _ticket.Get(); }
    std::int32_t TicketLimit() const override { return _ticketLimit; }
    std::int32_t AdLimit() const override { return _adLimit; }
    const engine::SpritePtr& PopUpImage() const override { return _popUpImage; }

    // Throws InvalidOperationException naming `recordName` and the field for a mode that is no challenge
    // mode, a missing ticket or a negative limit.
    void ValidateBase(const std::string& recordName) const;

    template <class V>
    void Visit(V& v) {
        v("LevelMode", _levelMode);
        v("Lock", _lock);
        v("Ticket", _ticket);
        v("TicketLimit", _ticketLimit);
        v("AdLimit", _adLimit);
        v("PopUpImage", _popUpImage);
    }

    game::LevelMode _levelMode = game::LevelMode::None;
    std::shared_ptr<game::Lock> _lock;
    DefinitionRef<GameResourceBase> _ticket;
    std::int32_t _ticketLimit = 0;
    std::int32_t _adLimit = 0;
    engine::SpritePtr _popUpImage;
};

}  // namespace game
