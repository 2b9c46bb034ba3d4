#pragma once

namespace game {

// What the tutorial module needs of the unlock conditions and of saving, served by the application's
// root (which sees both): whether the tutorial's condition lock is open, and saving switched back on.
class ITutorialGates {
public:
    virtual ~ITutorialGates() = default;
    // Whether the root's tutorial condition is unlocked; no condition is unlocked.
    virtual bool IsConditionOpen() = 0;
    // Saving, off while the tutorial was unfinished, is on again; one local save (no upload) is started
    // and not awaited: it reports its own outcome.
    virtual void ResumeSaving() = 0;
};

}  // namespace game
