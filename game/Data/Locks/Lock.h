#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Core/Definitions/DataAssetById.h"
#include "game/Core/Localization/Abstractions/ILocalizableItem.h"

namespace game {

class ILocalizationManager;

// An unlock condition: a data asset of one of the lock kinds, evaluated by the locks resolver. Its
// asset name is its localisation name ("<name>_title", "<name>_desc").
class Lock : public DataAssetById, public ILocalizableItem {
public:
    static constexpr std::string_view TypeName = "Data.Locks.Lock";

    // An editor note; never shown.
    std::string lockDescription = "locked by ???";

    const std::string& name() const override { return Id(); }
    // The text that explains the lock to the player: by default its description text.
    virtual std::string Localize(ILocalizationManager& localization) const;

    template <class V>
    void Visit(V& v) {
        v("lockDescription", lockDescription);
    }
};

// Unlocked once the main mode's count of reached waves is at least Wave.
class ByCompletedWavesLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByCompletedWavesLock";

    std::int32_t Wave = 0;

    // The text of "WaveLock" with the last wave to pass, Wave - 1.
    std::string Localize(ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("Wave", Wave);
    }
};

}  // namespace game
