#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/di/TypeList.h"
#include "game/UI/Framework/SceneLoading/LoadingPhrasesConfig.h"
#include "game/UI/Framework/SceneLoading/PhrasesProvider.h"

namespace game {

// The loading screens' phrases: phrase 0 first, then a new one only once strictly more than
// TimeBetweenPhrases seconds of real time have passed since the last change. A root singleton, so the
// rotation carries over from one loading screen to the next.
class LoadingPhrasesProvider final : public PhrasesProvider {
public:
    using Dependencies = engine::TypeList<ILocalizationManager&, LoadingPhrasesConfig&, engine::FrameLoop&>;

    // Throws ArgumentException naming the record when TimeBetweenPhrases is negative.
    LoadingPhrasesProvider(ILocalizationManager& localizationManager, LoadingPhrasesConfig& config,
                           engine::FrameLoop& loop);
    LoadingPhrasesProvider(ILocalizationManager& localizationManager, LoadingPhrasesConfig& config,
                           engine::FrameLoop& loop, std::unique_ptr<SubtractiveRandom> random);

protected:
    std::int32_t GetCurrentPhraseIndex() override;

private:
    LoadingPhrasesConfig& _config;
    engine::FrameLoop& _loop;
    std::int32_t _lastIndex = 0;
    double _lastTime = 0;
    bool _started = false;
};

}  // namespace game
