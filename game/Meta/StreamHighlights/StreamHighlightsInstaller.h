#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/StreamHighlights joins the game (FeatureRows.h, FeatureTypes.h): the achievements
// module among the meta modules, and its category records.
class StreamHighlightsInstaller {
public:
    static void InstallStreamHighlights(const FeatureRows& rows);
    static void RegisterStreamHighlightsTypes(FeatureTypes& types);
};

}  // namespace game
