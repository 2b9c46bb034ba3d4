/*
 * Both Setup overloads build the amount text and pass it to Show, which fills the line; they
 * return the view itself so that calls can be chained. Whether the price can be paid is the
 * caller's verdict in isEnough, which only picks the colour.
 */
#include "game/UI/Framework/Inventory/PriceElementView.h"

#include "engine/scene/SceneObject.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

PriceElementView& PriceElementView::Setup(const IPriceElement& priceElement, bool isEnough) {
    Show(priceElement, FormatExtensions::Prettify(priceElement.Count()), isEnough);
    return *this;
}

PriceElementView& PriceElementView::Setup(const IPriceElement& priceElement, std::int32_t currCount,
                                          bool isEnough) {
    Show(priceElement,
         FormatExtensions::Prettify(currCount) + "/" + FormatExtensions::Prettify(priceElement.Count()),
         isEnough);
    return *this;
}

void PriceElementView::Show(const IPriceElement& priceElement, std::string_view text, bool isEnough) {
    // Brings the line back if it was hidden before.
    GetObject().SetActive(true);
    if (engine::Image* image = icon.Get(); image && priceElement.Res())
        image->SetSprite(priceElement.Res()->Icon());
    if (engine::Text* label = priceText.Get()) {
        label->SetText(text);
        label->SetColor(isEnough ? enoughColor : notEnoughColor);
    }
}

}  // namespace game
