/*
 * Turns a tap on the counter's buy button into a message asking for the tab that matches the
 * resource. The button is looked up once in Awake, while the resource is read anew at each tap, so
 * the destination follows whatever the counter holds at that moment.
 */
#include "game/UI/Framework/Idle/TopBar/RestoreResourceInShop.h"

#include "engine/ui/Button.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"

namespace game {

void RestoreResourceInShop::Awake() {
    const auto* counter = GetComponent<SingleGameResourceView>();
    if (engine::Button* buy = counter ? counter->Button() : nullptr)
        buy->OnClick().AddListener([this] { NavigateTo(); }).AddTo(DestroyCancellationToken());
}

void RestoreResourceInShop::NavigateTo() {
    const GameResourceBase* resource = Resource();
    if (!resource || !_openTab) return;
    const auto shop = [this](ShopSection section) { _openTab->Publish(ForceOpenShopTab(section)); };
    // The first matching cast wins, and a cast also matches derived classes, so a class derived
    // from another one tested here has to come before it.
    if (dynamic_cast<const CoinsResource*>(resource))
        shop(ShopSection::Coins);
    else if (dynamic_cast<const CrystalsResource*>(resource))
        shop(ShopSection::Crystals);
    else if (dynamic_cast<const TreeProgressionCoinsResource*>(resource))
        shop(ShopSection::CPU);
    else if (dynamic_cast<const PrismResource*>(resource))
        shop(ShopSection::Prisma);
    else if (dynamic_cast<const TicketSkipResource*>(resource))
        shop(ShopSection::FreeRewards);
    else if (dynamic_cast<const ArtifactsRouletteResource*>(resource))
        _openTab->Publish(ForceOpenGymFeature(GymFeatureType::Artifacts, true));
    else if (dynamic_cast<const CoffeeResource*>(resource))
        _openTab->Publish(ForceOpenGymFeature(GymFeatureType::CombatMastery, true));
}

}  // namespace game
