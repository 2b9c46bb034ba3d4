#include "game/UI/Framework/Idle/Settings/SettingsPanel.h"

#include "engine/scene/SceneObject.h"

namespace game {

void SettingsPanel::Show() {
    GetObject().SetActive(true);
}

}  // namespace game
