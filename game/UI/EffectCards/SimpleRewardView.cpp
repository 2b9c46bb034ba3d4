/*
 * Fills a reward's icon and amount text from a resource, skipping whichever of the two is not set
 * in the scene.
 */
#include "game/UI/EffectCards/SimpleRewardView.h"

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void SimpleRewardView::Setup(const GameResourceBase& resource, float amount) {
    if (_icon) _icon->SetSprite(_useBigIcon ? resource.Icon() : resource.ContainerIcon());
    if (_text) _text->SetText(FormatExtensions::Prettify(amount));
}

}  // namespace game
