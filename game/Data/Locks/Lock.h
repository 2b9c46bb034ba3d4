#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"

namespace game {

class ILocalizationManager;

// An unlock condition: one fact of the player's progress or of the moment, evaluated by LocksResolver.
// A configuration value of one of the kinds derived from it, held by the records it gates (a member
// declared as a Lock carries the "$type" of its kind); none configured means unlocked. Its name is
// its localisation name.
class Lock : public ILocalizableItem {
public:
    static constexpr std::string_view TypeName = "Data.Locks.Lock";

    Lock() = default;
    Lock(const Lock&) = default;
    Lock& operator=(const Lock&) = default;
    ~Lock() override = default;

    // An editor note; never displayed.
    std::string lockDescription = "locked by ???";

    const std::string& name() const override { return _name; }
    void SetName(std::string lockName) { _name = std::move(lockName); }

    // The text that explains the lock to the player: by default the localised description key.
    virtual std::string Localize(ILocalizationManager& localizationManager) const;

    // Makes every kind readable where a Lock is declared (once per process; again does nothing).
    static void RegisterKinds();

    template <class V>
    void Visit(V& v) {
        v("name", _name);
        v("lockDescription", lockDescription);
    }

private:
    std::string _name;
};

}  // namespace game
