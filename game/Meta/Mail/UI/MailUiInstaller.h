#pragma once

namespace game {

class FeatureTypes;

// The mail screens' and the profile row's component types.
class MailUiInstaller {
public:
    static void RegisterMailUiTypes(FeatureTypes& types);
};

}  // namespace game
