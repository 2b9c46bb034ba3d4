#pragma once

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// Marks the resources whose refunds are tracked (GameResourceRefundModule).
class IResourceRefundable : public virtual IDefinitionById {};

}  // namespace game
