#include "game/Progress/Pets/PetSkinsModule.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

PetSkinsModule::PetSkinsModule() : _ownState(std::make_unique<PetSkinsModuleState>()) {}

PetSkinsModule::PetSkinsModule(LazyState<PetSkinsModuleState>& state) : _state(&state) {
    engine::Log::Debug("Create module: game::PetSkinsModule");
}

bool PetSkinsModule::TryGetPetSkinState(std::string_view petId, std::string_view skinId,
                                        PetSkinState& state) const {
    const PetSkinsModuleState& record = const_cast<PetSkinsModule*>(this)->State();
    auto pet = record.PetSkinCollection.find(petId);
    if (pet == record.PetSkinCollection.end()) return false;
    auto skin = pet->second.SkinsState.find(skinId);
    if (skin == pet->second.SkinsState.end()) return false;
    state = skin->second;
    return true;
}

PetSkinWrapper PetSkinsModule::WithRecord(std::string_view skinId, PetSkinWrapper skin) const {
    PetSkinState record;
    if (skin.Config) TryGetPetSkinState(skin.Config->PetId, skinId, record);
    skin.Lvl = record.Level;
    skin.TokenCount = record.TokenCount;
    skin.Selected = false;
    if (skin.Config) {
        const PetSkinsModuleState& state = const_cast<PetSkinsModule*>(this)->State();
        auto pet = state.PetSkinCollection.find(skin.Config->PetId);
        skin.Selected = pet != state.PetSkinCollection.end() && pet->second.SelectedSkin == skinId;
    }
    return skin;
}

bool PetSkinsModule::TryCreateDefaultStateForPet(const PetConfig& pet) {
    auto known = DefaultSkins.find(pet.Id());
    if (known == DefaultSkins.end() || !known->second.Config) return false;
    PetSkinsModuleState& state = State();
    if (state.PetSkinCollection.contains(pet.Id())) return false;
    std::string skinId;
    for (const auto& [id, skin] : Skins) {
        if (skin.Config == known->second.Config) skinId = id;
    }
    if (skinId.empty()) return false;
    PetSkinCollectionState& collection = state.PetSkinCollection[pet.Id()];
    collection.SelectedSkin = skinId;
    collection.SkinsState[skinId] = PetSkinState{1, 0};
    state.SetChanged();
    return true;
}

PetSkinWrapper PetSkinsModule::GetSelectedSkin(const PetConfig& pet) const {
    const PetSkinsModuleState& state = const_cast<PetSkinsModule*>(this)->State();
    auto collection = state.PetSkinCollection.find(pet.Id());
    if (collection != state.PetSkinCollection.end() && collection->second.SelectedSkin) {
        if (std::optional<PetSkinWrapper> skin = GetSkinWrapper(*collection->second.SelectedSkin))
            return *skin;
    }
    return GetDefaultSkin(pet);
}

bool PetSkinsModule::AddSkinCopy(std::string_view skinId, std::string_view source,
                                 std::optional<RewardWrapper>& compensation, std::int32_t copyCount) {
    (void)source;
    compensation.reset();
    if (copyCount < 1) {
        engine::Log::Error("A skin copy count below 1 for " + std::string(skinId) + ": " +
                           std::to_string(copyCount));
        return false;
    }
    auto found = Skins.find(skinId);
    if (found == Skins.end() || !found->second.Config) {
        engine::Log::Error("No skin config for id: " + std::string(skinId));
        return false;
    }
    const PetSkinWrapper& skin = found->second;
    PetSkinsModuleState& state = State();
    PetSkinCollectionState& collection = state.PetSkinCollection[skin.Config->PetId];
    auto [record, made] = collection.SkinsState.try_emplace(found->first);
    if (made) state.SetChanged();
    if (record->second.Level < skin.MaxLvl()) {
        // Tokens may pile up beyond what the remaining levels cost.
        record->second.TokenCount += copyCount;
        state.SetChanged();
        OnStateChanged.Invoke();
        return true;
    }
    if (DupeCompensation && DupeCompensation->Resource) {
        const double count = static_cast<double>(copyCount) * DupeCompensation->Count;
        compensation.emplace(*DupeCompensation->Resource, count);
    }
    return false;
}

}  // namespace game
