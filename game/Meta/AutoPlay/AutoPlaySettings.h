#pragma once

namespace game {

// What auto play may do for the player; saved with the player's state, so the toggles hold for every
// later battle. The member names are the save format.
struct AutoPlaySettings {
    bool Stats = false;
    bool Skills = false;
    bool Ads = false;
    bool Revive = false;
    bool Quests = false;
    bool HardModeWave = false;
    bool HardModeChallenge = false;

    friend bool operator==(const AutoPlaySettings&, const AutoPlaySettings&) = default;

    // All seven are off.
    bool AllOff() const { return *this == AutoPlaySettings{}; }

    template <class V>
    void Visit(V& v) {
        v("Stats", Stats);
        v("Skills", Skills);
        v("Ads", Ads);
        v("Revive", Revive);
        v("Quests", Quests);
        v("HardModeWave", HardModeWave);
        v("HardModeChallenge", HardModeChallenge);
    }
};

}  // namespace game
