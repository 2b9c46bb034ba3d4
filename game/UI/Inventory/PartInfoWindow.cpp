/*
 * Fills a pop-up for one inventory item and carries out its equip, unequip and upgrade actions.
 * The parameters are stored in _currData before OnShow calls Setup, which writes the title, cell
 * and buttons and ends with Describe for the stat lines. Stat lines are a pool of copies of one
 * prototype that is kept between shows and only grows. The button actions work on _currData and
 * ask the equipment module for the present state, publishing a before and an after event around
 * each change. Closing only hides the window, so its data and lines remain until the next show.
 */
#include "game/UI/Inventory/PartInfoWindow.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "game/Battle/Player/EquipmentEnergy.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/ModifyingParameters/ParamUtils.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Inventory/StatDescription.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

// Gives null when there is no inventory item, when the item has no data (a dynamic_cast of null is
// null) or when the data is not a part. The pointer is borrowed from the ResourceData, so it must
// not outlive it.
const IPartInventoryData* InfoPartOf(const ResourceData& data) {
    return data.inventoryData ? dynamic_cast<const IPartInventoryData*>(data.inventoryData->ItemData.get())
                              : nullptr;
}

}  // namespace

// Both links are tested, so the id may be asked for data without an inventory item; the result is
// then an empty string.
std::string PartInfoShowData::DefId() const {
    return Data.inventoryData && Data.inventoryData->ItemData ? Data.inventoryData->ItemData->DefId()
                                                              : std::string();
}

void PartInfoWindow::Inject(IDefinitionsProvider& definitions, PartsUpgradeModule* upgrades,
                            engine::Container& resolver, EquipmentModule* equipment,
                            GameResourcesModule* wallet, ILocalizationManager* localization,
                            PlayerMeta* player, EquipmentEnergy* energy,
                            engine::IPublisher<BeforeStatChanged>* beforeStatChanged,
                            engine::IPublisher<AfterStatChanged>* afterStatChanged,
                            engine::IPublisher<NotEnoughEnergyForEquipEvent>* notEnoughEnergy) {
    // The two references are kept as pointers, so the provider and the container must outlive the
    // window.
    _definitions = &definitions;
    _upgrades = upgrades;
    _resolver = &resolver;
    _equipment = equipment;
    _wallet = wallet;
    _localization = localization;
    _player = player;
    _energy = energy;
    _beforeStatChanged = beforeStatChanged;
    _afterStatChanged = afterStatChanged;
    _notEnoughEnergy = notEnoughEnergy;
}

void PartInfoWindow::Awake() {
    // These references are dereferenced without a test later on, so a missing one stops here with
    // its field name. The close button, blocker, lock button, extra info and buttons holder are
    // optional and tested where they are used.
    const auto require = [](const auto& ref, const char* field) {
        if (!ref.Get())
            throw engine::InvalidOperationException(std::string("The PartInfoWindow template's ") + field +
                                                    " is not set");
    };
    require(_title, "_title");
    require(_partView, "_partView");
    require(_equipBtn, "_equipBtn");
    require(_unEquipBtn, "_unEquipBtn");
    require(_upgradeBtn, "_upgradeBtn");
    require(_statDescription, "_statDescription");
    // This object is only the pattern that EnsureLines copies. It never joins the pool, so it has
    // to stay hidden or it would show as an extra line.
    _statDescription.Get()->GetObject().SetActive(false);
    const engine::CancellationToken token = DestroyCancellationToken();
    if (engine::Button* close = _close.Get()) close->OnClick().AddListener([this] { Close(); }).AddTo(token);
    if (engine::Button* blocker = _blocker.Get())
        blocker->OnClick().AddListener([this] { Close(); }).AddTo(token);
    _unEquipBtn.Get()->OnClick().AddListener([this] { UnEquip(); }).AddTo(token);
    _equipBtn.Get()->OnClick().AddListener([this] { Equip(); }).AddTo(token);
    _upgradeBtn.Get()
        ->OnClick()
        .AddListener([this] {
            // A full copy, because the action may lead to new parameters for this window, and
            // replacing _currData would destroy the function while it runs.
            const PartInfoShowData data = _currData;
            Close();
            if (data.UpgradeAction) data.UpgradeAction(data.Data);
        })
        .AddTo(token);
}

void PartInfoWindow::Close() {
    GetObject().SetActive(false);
}

// Asks the equipment module by the item's Guid and reports the slot through the parameter. When a
// service or the item is missing the call is never made and slot keeps the caller's value. The
// item found is not needed and is dropped.
bool PartInfoWindow::IsEquipped(EquipType& slot) const {
    std::optional<UnStackableGameResourceItem> item;
    return _equipment && _currData.Data.inventoryData &&
           _equipment->IsEquipped(_currData.Data.inventoryData->Guid, slot, item);
}

void PartInfoWindow::Setup() {
    const IPartInventoryData* part = InfoPartOf(_currData.Data);
    // Stays null without a definitions provider, so every use below tests it.
    PartDataConfig* config = nullptr;
    if (_definitions) _definitions->TryGet<PartDataConfig>(_currData.DefId(), config);
    std::string name = config && _localization ? _localization->Localize(*config).first : _currData.DefId();
    if (part && _upgrades) {
        // The module counts levels from zero and the title from one: a stored level of 4 with a
        // maximum of 9 reads 5 and 10.
        const std::int32_t level = _upgrades->GetCurrentLevel(*part) + 1;
        std::string format = _localization ? _localization->Localize(LevelFormatKey) : std::string();
        // An empty text or the key itself counts as a missing translation. With the fallback
        // format the levels above give "Lv. 5/10".
        if (format.empty() || format == LevelFormatKey) format = "Lv. {0}/{1}";
        try {
            const std::int32_t maxLevel = _upgrades->GetMaxLevel(*part) + 1;
            name += " " + StringFormat::Format(format, {level, maxLevel});
        } catch (const engine::InvalidOperationException&) {
            // A part without an experience row shows its name alone.
        }
    }
    _title.Get()->SetText(name);

    ResourceData shown(_currData.Data.resource, _currData.Data.count, false, _currData.Data.inventoryData,
                       _currData.Data.equipped);
    _partView.Get()->Setup(shown, _currData.ApplyEffects, _currData.Slot);

    if (LockedPartButton* lock = _lockedPartButton.Get()) {
        // The lock button needs an item as well as permission to show buttons, because its Setup
        // dereferences the item.
        lock->GetObject().SetActive(_currData.ShowButtons && _currData.Data.inventoryData);
        if (_currData.ShowButtons && _currData.Data.inventoryData) lock->Setup(*_currData.Data.inventoryData);
    }
    // The two buttons follow the equipped flag stored with the parameters. Equip and UnEquip do
    // not rely on it and ask the equipment module again.
    _unEquipBtn.Get()->GetObject().SetActive(_currData.Data.equipped);
    // A body cannot be taken off from here, only replaced by another. An item without a config
    // keeps the button usable.
    _unEquipBtn.Get()->SetInteractable(!config || config->GetPartType() != PartType::Body);
    _equipBtn.Get()->GetObject().SetActive(!_currData.Data.equipped);
    if (engine::SceneObject* holder = _buttonsHolder.Get()) holder->SetActive(_currData.ShowButtons);
    Describe();
}

// Grows the pool to at least count lines and never shrinks it. With 3 lines present, a count of 5
// adds StatLine3 and StatLine4, while a count of 2 adds nothing.
void PartInfoWindow::EnsureLines(std::size_t count) {
    StatDescription* prototype = _statDescription.Get();
    // The copies go under the prototype's own parent, so they appear where it was laid out.
    engine::Transform* parent = prototype->GetTransform().Parent();
    while (_statDescriptions.size() < count) {
        engine::SceneObject& copy = _resolver
                                        ? engine::Instantiate(*_resolver, prototype->GetObject(), parent)
                                        : engine::Instantiate(prototype->GetObject(), parent);
        copy.SetName("StatLine" + std::to_string(_statDescriptions.size()));
        // Appended in order of creation, so index i in the pool is the line that Describe fills
        // with stat i.
        _statDescriptions.push_back(copy.GetComponent<StatDescription>());
    }
}

void PartInfoWindow::Describe() {
    const IPartInventoryData* part = InfoPartOf(_currData.Data);
    PartDataConfig* config = nullptr;
    if (_definitions) _definitions->TryGet<PartDataConfig>(_currData.DefId(), config);
    std::vector<std::pair<ParamType, float>> stats;
    // NegativeEnergy is left out of the lines. An item that is not a part yields no stats and so
    // shows no lines.
    if (part)
        for (const auto& [type, value] : part->Stats())
            if (type != ParamType::NegativeEnergy) stats.emplace_back(type, value);
    const bool threeLines =
        config && (config->GetPartType() == PartType::Weapon || config->GetPartType() == PartType::Body);
    // Weapons and bodies keep three lines; a part with more stats gets a line for each.
    const std::size_t lines = threeLines ? std::max<std::size_t>(3, stats.size()) : stats.size();
    // The minimum of three governs how many lines exist, not how many are shown: a weapon with 2
    // stats has 3 lines made, and the loop below activates 2.
    EnsureLines(lines);
    // The pool may hold lines from an earlier part: after one with 5 stats, a part with 2 would
    // otherwise still show three old lines.
    for (StatDescription* line : _statDescriptions) line->GetObject().SetActive(false);
    for (std::size_t i = 0; i < stats.size(); ++i) {
        StatDescription* line = _statDescriptions[i];
        line->GetObject().SetActive(true);
        // The config's type is passed along so that the percent choice can depend on the kind of
        // part; without a config the stat type alone decides.
        const bool isPct = config ? ParamUtils::DisplayAsPct(stats[i].first, typeid(*config))
                                  : ParamUtils::DisplayAsPct(stats[i].first);
        line->SetStatValue(stats[i].first, stats[i].second, isPct);
    }
    if (StatDescription* info = _additionalInfo.Get()) {
        const std::string description =
            config && _localization ? _localization->Localize(*config).second : std::string();
        info->SetAdditionalInfo(description);
        // Hidden when there is no description, so that an earlier part's text does not stay on
        // screen.
        info->GetObject().SetActive(!description.empty());
    }
}

// Ends in one of three ways: nothing happens if a service or item is missing or the part is
// already equipped; the part goes to its slot and the window closes; or the window closes and the
// slot selection takes over.
void PartInfoWindow::Equip() {
    EquipType current = EquipType::None;
    if (!_equipment || !_currData.Data.inventoryData || IsEquipped(current)) return;
    const IPartInventoryData* part = InfoPartOf(_currData.Data);
    const std::optional<EquipType> target = _equipment->GetEquipmentSlot(*_currData.Data.inventoryData);
    // A part with no slot, or one that the equipment reports as already equipped for
    // PartType::Gadget, skips the direct equip and falls through to slot selection.
    if (part && target && !_equipment->PartAlreadyEquipped(*part, PartType::Gadget)) {
        // A body passes without an energy test. If the energy service or the player is absent, the
        // test is skipped and the equip goes ahead.
        const bool enough = *target == EquipType::PartBody || !_energy || !_player ||
                            _energy->HasEnoughEnergy(*target, part, *_player);
        if (enough) {
            // Has to be published before the equipment changes, while the old stats still hold, so
            // that listeners can tell old from new.
            if (_beforeStatChanged) _beforeStatChanged->Publish(BeforeStatChanged{});
            _equipment->Equip(*target, _currData.Data.inventoryData->Guid);
            // A refused equip still closes the stat change it opened.
            if (_afterStatChanged) _afterStatChanged->Publish(AfterStatChanged{});
            Close();
            return;
        }
    }
    // Copied before Close for the same reason as in the upgrade handler: the call may lead to new
    // parameters. Too little energy also ends up here, without a NotEnoughEnergyForEquipEvent.
    const std::function<void()> selectSlot = _currData.SelectSlot;
    Close();
    if (selectSlot) selectSlot();
}

void PartInfoWindow::UnEquip() {
    EquipType slot = EquipType::None;
    // IsEquipped also fills slot, which the energy test and the removal below depend on. If the
    // item is not equipped, the method returns and the window stays open.
    if (!_equipment || !IsEquipped(slot)) return;
    // Passing nullptr as the part asks about the slot with nothing in it. Unlike Equip, this makes
    // no exception for the body slot.
    const bool enough = !_energy || !_player || _energy->HasEnoughEnergy(slot, nullptr, *_player);
    if (enough) {
        if (_beforeStatChanged) _beforeStatChanged->Publish(BeforeStatChanged{});
        _equipment->UnEquip(slot, false);
        if (_afterStatChanged) _afterStatChanged->Publish(AfterStatChanged{});
    } else if (_notEnoughEnergy) {
        // A refusal leaves the equipment untouched and publishes no stat change events, only this
        // one.
        _notEnoughEnergy->Publish(NotEnoughEnergyForEquipEvent{});
    }
    // Reached after a removal and after a refusal alike.
    Close();
}

}  // namespace game
