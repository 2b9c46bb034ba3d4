#pragma once

#include "engine/math/Color.h"

namespace game {

// The three tone colours of the grading and where the shadows end and the highlights begin.
struct ShadowsMidtonesHighlightsSettings {
    engine::Color shadows = engine::Color::White();
    engine::Color midtones = engine::Color::White();
    engine::Color highlights = engine::Color::White();
    float shadowsStart = 0;
    float shadowsEnd = 0.3f;
    float highlightsStart = 0.55f;
    float highLightsEnd = 1;

    template <class V>
    void Visit(V& v) {
        v("shadows", shadows);
        v("midtones", midtones);
        v("highlights", highlights);
        v("shadowsStart", shadowsStart);
        v("shadowsEnd", shadowsEnd);
        v("highlightsStart", highlightsStart);
        v("highLightsEnd", highLightsEnd);
    }
};

}  // namespace game
