/*
 * Takes a step's id from its product, with a static string to refer to when there is none.
 */
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealShopData.h"

namespace game {

const std::string& TimedShopDataState::Id() const {
    static const std::string none;
    return ShopData.Get() ? ShopData.Get()->Id() : none;
}

}  // namespace game
