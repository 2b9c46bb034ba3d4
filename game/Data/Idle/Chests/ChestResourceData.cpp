/*
 * Gives a chest its text keys and turns it into an inventory record. With
 * _useChestTypeAsLocalizationKey set, title and description share the key of the chest's type;
 * otherwise each is the asset name plus its own suffix.
 */
#include "game/Data/Idle/Chests/ChestResourceData.h"

#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Idle/Chests/ChestInventoryData.h"

namespace game {

namespace {
std::string ChestTypeKey(ChestType type) {
    return LocalizationExtensions::GetLocalizationKey(type);
}
}  // namespace

std::string ChestResourceData::TitleLocalizationKey() const {
    return _useChestTypeAsLocalizationKey ? ChestTypeKey(Type) : name() + "_title";
}

std::string ChestResourceData::DescLocalizationKey() const {
    return _useChestTypeAsLocalizationKey ? ChestTypeKey(Type) : name() + "_desc";
}

std::shared_ptr<IInventoryData> ChestResourceData::ToUnStackableInventoryData(game::Grade,
                                                                              engine::Container&) const {
    // Each call makes a new record, so two chests of one definition never share state.
    return std::make_shared<ChestInventoryData>(Id());
}

}  // namespace game
