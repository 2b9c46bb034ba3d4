/*
 * Keeps three kinds of counters in one map from string to number: the highest wave per mode, the
 * wins per level and the best collected amount per mode. Only the form of the key tells them
 * apart, so readers and writers must build keys through the same helpers. Waves and collected
 * amounts keep their maximum, while wins count up by one.
 */
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"

#include <algorithm>

#include "engine/di/TypeId.h"
#include "engine/serialization/EnumNames.h"

namespace game {

LevelPassStatisticModule::LevelPassStatisticModule(LazyState<LevelPassStatisticState>& state,
                                                   engine::IPublisher<NewWaveReachedEvent>& newWaveReached,
                                                   engine::IPublisher<LevelPassedEvent>& levelPassed)
    : MetaModuleBase(state, engine::TypeNameOf<LevelPassStatisticModule>()),
      _newWaveReached(newWaveReached),
      _levelPassed(levelPassed) {}

void LevelPassStatisticModule::OnWaveStart(LevelMode levelMode, std::int32_t wave) {
    const std::string key = engine::EnumToString(levelMode);
    auto& data = State().Data;
    auto found = data.find(key);
    // With 5 stored, a repeated 5 or a lower wave ends here without an event; 6 goes on.
    if (found != data.end() && found->second >= wave) return;
    // Stored before publishing, so that a handler asking for WavesCount already gets the new
    // value.
    data[key] = wave;
    _newWaveReached.Publish(NewWaveReachedEvent(wave, levelMode));
}

std::int32_t LevelPassStatisticModule::WavesCount(LevelMode levelMode) {
    auto [entry, added] = State().Data.try_emplace(engine::EnumToString(levelMode), 0);
    return entry->second + 1;
}

int LevelPassStatisticModule::WavesCount(LevelMode levelMode) const {
    const auto& data = _state.Value().Data;
    const auto found = data.find(engine::EnumToString(levelMode));
    return (found == data.end() ? 0 : found->second) + 1;
}

// Level "A" gives "A" for 0 stars and "A#3" for 3, so wins with different star counts never add
// up. A changed format would lose touch with the wins already saved.
std::string LevelPassStatisticModule::LevelKey(std::string_view lvl, std::int32_t starsCount) {
    std::string key(lvl);
    if (starsCount != 0) key += "#" + std::to_string(starsCount);
    return key;
}

void LevelPassStatisticModule::OnLevelWin(const std::string& lvl, std::int32_t starsCount, bool silence) {
    // A missing key is created with 0, so the first win is published as 1.
    std::int32_t& wins = State().Data[LevelKey(lvl, starsCount)];
    ++wins;
    if (!silence) _levelPassed.Publish(LevelPassedEvent{lvl, wins, starsCount});
}

std::int32_t LevelPassStatisticModule::WinCount(std::string_view lvl, std::int32_t starsCount) const {
    const auto& data = _state.Value().Data;
    auto found = data.find(LevelKey(lvl, starsCount));
    return found == data.end() ? 0 : found->second;
}

void LevelPassStatisticModule::SaveResourceCollectedInLevelMode(LevelMode levelMode, std::int32_t count) {
    std::int32_t& best = State().Data[GetKey(levelMode)];
    // A new key starts at 0, so the stored best never falls below that. With 40 stored, a run that
    // collected 25 changes nothing.
    best = std::max(best, count);
}

std::int32_t LevelPassStatisticModule::GetResourceCollectedInLevelMode(LevelMode levelMode) {
    return State().Data.try_emplace(GetKey(levelMode), 0).first->second;
}

std::string LevelPassStatisticModule::GetKey(LevelMode levelMode) {
    // The suffix keeps this amount apart from the mode's highest wave, which is stored in the same
    // map under the bare name.
    return engine::EnumToString(levelMode) + "Res";
}

}  // namespace game
