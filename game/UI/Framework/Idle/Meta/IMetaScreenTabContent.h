#pragma once

namespace game {

class IForceOpenTab;

// The page of a meta screen tab that a navigation message opens on a section of its own (the shop's
// section, the mode's window, the gym's feature); found on the tab's holder.
class IMetaScreenTabContent {
public:
    virtual ~IMetaScreenTabContent() = default;
    virtual void Open(const IForceOpenTab& parameters) = 0;
};

}  // namespace game
