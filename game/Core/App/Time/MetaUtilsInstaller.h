#pragma once

namespace game {

class FeatureRows;

// How the game clock joins the game (FeatureRows.h): the ticker in the root, the time provider and the
// timer helpers in the meta list.
class MetaUtilsInstaller {
public:
    static void InstallMetaUtils(const FeatureRows& rows);
};

}  // namespace game
