#pragma once

namespace game {

class FeatureRows;

// How player identity joins the game (FeatureRows.h): the connection source beside the server manager,
// and the identity provider at its own place in the root.
class SocialInstaller {
public:
    struct ConnectionSource {};

    static void InstallSocial(const FeatureRows& rows);
};

}  // namespace game
