#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How localisation joins the game (FeatureRows.h, FeatureTypes.h): the localisation manager in the
// root, the localised label components and the table of the available languages.
class LocalizationInstaller {
public:
    static void InstallLocalization(const FeatureRows& rows);
    static void RegisterLocalizationTypes(FeatureTypes& types);
};

}  // namespace game
