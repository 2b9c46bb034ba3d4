#pragma once

#include <memory>
#include <string>
#include <vector>

namespace units_test {

class WeaponsSandbox;

// Scripted waves on a weapons field with the shipped booster definitions and in-run parameters: each
// spawned enemy takes its wave's progression, a special enemy's aura buffs those near it, the player's
// hits roll its weapon and critical boosters, kills and finished waves fire the player's event boosters,
// then its shield, automatic revive and level-ups are put to work. Run() returns what happened, one line
// per event, so two runs can be compared.
class BoosterWavesSandbox {
public:
    BoosterWavesSandbox();
    ~BoosterWavesSandbox();

    std::vector<std::string> Run();

private:
    class Services;
    void Note(std::string line) { _log.push_back(std::move(line)); }

    std::unique_ptr<Services> _services;
    std::unique_ptr<WeaponsSandbox> _field;
    std::vector<std::string> _log;
};

}  // namespace units_test
