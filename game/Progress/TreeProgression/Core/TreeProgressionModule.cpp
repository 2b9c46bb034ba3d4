/*
 * Keeps the saved levels of the talent trees and turns them into prices, refunds and booster
 * effects. The constructor maps the assets by tree, fills gaps in the saved state and builds
 * _opened, an index of nodes by faction; the queries combine these three. An upgrade checks the
 * wallet, pays, adds the payment to Spent, saves the level, sends messages and last opens the
 * children of a maxed node. A reset refunds from Spent before it clears the record. The index may
 * hold nodes at level 0, so its readers skip levels below 1.
 */
#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/LevelMode.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Locks/EquipmentLocks.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"

namespace game {

namespace {

// The order here is the order in which GetAllOpenedAbilities lists its nodes.
constexpr Faction Factions[] = {Faction::Player, Faction::Allies, Faction::Enemy, Faction::Neutral1,
                                Faction::Neutral2};

// Builds the reason given to the wallet and the rewards, such as UpgradeAbility followed by the
// tree's name.
std::string Source(std::string_view prefix, TreeAbilities::TreeType tree) {
    return std::string(prefix) + std::string(engine::EnumToString(tree));
}

// The enum value is used directly as the position in _opened, so the faction values must stay
// within 0 to FactionCount - 1.
std::size_t IndexOf(Faction faction) {
    return static_cast<std::size_t>(faction);
}

}  // namespace

TreeProgressionModule::TreeProgressionModule(
    LazyState<TreeProgressionState>& state, IDefinitionsProvider& definitions, GameResourcesModule& wallet,
    IAnalyticsProvider* analytics, ILevelPassStatistic& levelPass, ILocksResolver& locks,
    RewardsApplier& rewards, engine::IPublisher<ApplyBoosterEffectEvent>* applyBoosterEffect,
    engine::IPublisher<TreeAbilityUpgraded>* abilityUpgraded,
    engine::IPublisher<RefundableGameResourceCountChanged>* refundableChanged,
    engine::IPublisher<FeatureChangeEvent>* featureChanged)
    : MetaModuleBase(state, "game::TreeProgressionModule"),
      _definitions(definitions),
      _wallet(wallet),
      _analytics(analytics),
      _levelPass(levelPass),
      _locks(locks),
      _rewards(rewards),
      _applyBoosterEffect(applyBoosterEffect),
      _abilityUpgraded(abilityUpgraded),
      _refundableChanged(refundableChanged),
      _featureChanged(featureChanged),
      _opened(FactionCount) {
    TreeProgressionConfig* config = nullptr;
    // With several configs the last one listed is used; with none _config stays null, which the
    // lock methods check for.
    for (TreeProgressionConfig* found : definitions.GetAllOf<TreeProgressionConfig>()) config = found;
    _config = config;
    TreeProgressionState& saved = State();
    // Two assets with the same Id stop the construction, since TreesConfig can hold one asset for
    // a tree.
    for (const TreeAbilities* asset : definitions.GetAllOf<TreeAbilities>()) {
        if (!TreesConfig.emplace(asset->Id, asset).second)
            throw engine::InvalidOperationException(std::string(TreeAbilities::TypeName) + " " +
                                                    asset->AssetName() + ": the field Id names the tree " +
                                                    std::string(engine::EnumToString(asset->Id)) +
                                                    " of another asset");
        saved.Progress.try_emplace(asset->Id);
        if (const TreeAbilityData* start = asset->GetFirstNode())
            saved.AddNewOpenedAbility(asset->Id, start->ID);
        // A save without a payment record gets one worked out from the current price table. An
        // existing record is kept even when empty, so a tree that was reset is not recomputed.
        if (!saved.Spent.contains(asset->Id)) saved.Spent[asset->Id] = PriceTableSpent(asset->Id);
    }
    // Needs the complete TreesConfig, or trees not yet mapped would be reported as unknown.
    WarnUnknownSaved();
    // Runs after the start nodes are opened, because NodeExists accepts only nodes with an entry
    // in the saved progress.
    for (Faction faction : Factions) {
        for (const auto& [type, tree] : TreesConfig)
            for (const TreeAbilityData* node : tree->GetAllUsedConfigByUnitType(faction))
                if (NodeExists(type, node->ID)) _opened[IndexOf(faction)].emplace_back(type, node);
    }
    // Opens the children of nodes that are already maxed in the save, which covers children
    // without a saved entry. They go into the saved progress only; AddIndexed puts them in _opened
    // at their first upgrade.
    for (Faction faction : Factions) {
        const std::vector<TreeNode> pairs = _opened[IndexOf(faction)];
        for (const auto& [type, node] : pairs)
            if (IsNodeMaxedOut(type, *node)) OpenNodeChildren(type, *node);
    }
}

// Only logs: saved trees and nodes without an asset stay in the state, and GetLevel returns 0 for
// them.
void TreeProgressionModule::WarnUnknownSaved() {
    for (const auto& [type, progress] : State().Progress) {
        const TreeAbilities* tree = Tree(type);
        if (!tree) {
            engine::Log::Warning("Talent trees: the saved tree " + std::string(engine::EnumToString(type)) +
                                 " has no asset; its levels are kept and ignored");
            continue;
        }
        for (const auto& [id, level] : progress)
            if (!tree->GetNodeById(id))
                engine::Log::Warning("Talent trees: the saved node " + std::to_string(id) + " of the tree " +
                                     std::string(engine::EnumToString(type)) +
                                     " is not in its asset; its level is kept and ignored");
    }
}

const TreeAbilities* TreeProgressionModule::Tree(TreeType tree) const {
    auto found = TreesConfig.find(tree);
    return found == TreesConfig.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Lock>> TreeProgressionModule::Locks() const {
    if (!_config || !_config->AvailabilityLock) return {};
    return {_config->AvailabilityLock};
}

// Without a config the resolver is asked about a null lock, and its answer is returned.
bool TreeProgressionModule::IsUnlocked() const {
    return _locks.IsUnlocked(_config ? _config->AvailabilityLock.get() : nullptr);
}

bool TreeProgressionModule::IsUnlocked(std::int32_t& wave) const {
    // The wave is reported whether the lock is open or closed; any other kind of lock, or no lock,
    // gives 0.
    const auto* byWaves =
        dynamic_cast<const ByCompletedWavesLock*>(_config ? _config->AvailabilityLock.get() : nullptr);
    wave = byWaves ? byWaves->Wave : 0;
    return IsUnlocked();
}

// The raw saved value, not limited to the node's maximum; 0 when the tree or the node has no
// entry. GetLevel is the checked form.
std::int32_t TreeProgressionModule::SavedLevel(TreeType tree, std::int32_t id) {
    const auto& progress = State().Progress;
    auto found = progress.find(tree);
    if (found == progress.end()) return 0;
    auto level = found->second.find(id);
    return level == found->second.end() ? 0 : level->second;
}

// True only when the node is both in the tree's asset and in the saved progress. An entry at level
// 0 counts, so this means known and recorded, not bought.
bool TreeProgressionModule::NodeExists(TreeType tree, std::int32_t id) {
    const TreeAbilities* asset = Tree(tree);
    if (!asset || !asset->GetNodeById(id)) return false;
    const auto& progress = State().Progress;
    auto found = progress.find(tree);
    return found != progress.end() && found->second.contains(id);
}

std::int32_t TreeProgressionModule::GetLevel(TreeType tree, std::int32_t id) {
    if (!NodeExists(tree, id)) return 0;
    // Limits a saved level to the asset's range: a saved 7 on a node whose MaxLevel is 5 reads as
    // 5. NodeExists has already ensured that the asset and the node are there.
    return std::clamp(SavedLevel(tree, id), 0, Tree(tree)->GetNodeById(id)->MaxLevel);
}

// One maxed parent is enough; the others may be at any level. Parent id 0 marks a node that is
// open from the start, while a node with an empty parent list never opens. A parent id missing
// from the asset is passed over.
bool TreeProgressionModule::CheckNodeOpened(const TreeAbilities& tree, const TreeAbilityData& node) {
    for (std::int32_t parent : node.Parents) {
        if (parent == 0) return true;
        const TreeAbilityData* parentNode = tree.GetNodeById(parent);
        if (parentNode && NodeExists(tree.Id, parent) && GetLevel(tree.Id, parent) >= parentNode->MaxLevel)
            return true;
    }
    return false;
}

bool TreeProgressionModule::CheckNodeOpened(TreeType tree, std::int32_t nodeId) {
    const TreeAbilities* asset = Tree(tree);
    const TreeAbilityData* node = asset ? asset->GetNodeById(nodeId) : nullptr;
    return node && CheckNodeOpened(*asset, *node);
}

// The level alone is not enough: a node whose parents are no longer maxed does not count, even at
// its full level.
bool TreeProgressionModule::IsNodeMaxedOut(TreeType tree, const TreeAbilityData& node) {
    const TreeAbilities* asset = Tree(tree);
    return asset && CheckNodeOpened(*asset, node) && GetLevel(tree, node.ID) >= node.MaxLevel;
}

TreeProgressionModule::NodeInfo TreeProgressionModule::GetInfo(TreeType tree, const TreeAbilityData& node) {
    const TreeAbilities* asset = Tree(tree);
    return {asset && CheckNodeOpened(*asset, node), GetLevel(tree, node.ID), node.MaxLevel};
}

// The level is compared with the caller's maxLevel, not with node.MaxLevel, and by equality, so a
// level above maxLevel gives Active. An unknown tree skips the opening check and has level 0.
TreeProgressionModule::AbilityState TreeProgressionModule::GetAbilityState(TreeType tree,
                                                                           const TreeAbilityData& node,
                                                                           std::int32_t maxLevel) {
    const TreeAbilities* asset = Tree(tree);
    if (asset && !CheckNodeOpened(*asset, node)) return AbilityState::Inactive;
    return GetLevel(tree, node.ID) == maxLevel ? AbilityState::Completed : AbilityState::Active;
}

// Sums the cost of going from one level to another, grouped by resource in the order first met.
// Entry i of the price table pays for the step from level i to i + 1: with prices 10, 20 and 30 of
// one resource, going from 1 to 3 costs 20 + 30 = 50. Steps past the end of the table, or without
// a resource, add nothing.
std::vector<std::pair<const GameResourceBase*, std::int64_t>> TreeProgressionModule::Charge(
    const TreeAbilityData& node, std::int32_t from, std::int32_t to) const {
    std::vector<std::pair<const GameResourceBase*, std::int64_t>> groups;
    const auto& prices = node.PriceForEachLvl.price;
    for (std::int32_t i = std::max(from, 0); i < to && static_cast<std::size_t>(i) < prices.size(); ++i) {
        const GameResourceBase* resource = prices[static_cast<std::size_t>(i)].Res();
        if (!resource) continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& entry) { return entry.first->Id() == resource->Id(); });
        if (group == groups.end()) group = groups.insert(groups.end(), {resource, 0});
        group->second += prices[static_cast<std::size_t>(i)].Count();
    }
    return groups;
}

// Tells whether the wallet covers the next level, or all remaining levels with max, and lists each
// resource with its own verdict. The list is left unset when the tree is unknown or the node is
// closed. It is set but empty when there is nothing to pay, as on a maxed node, and the result is
// then true.
bool TreeProgressionModule::CanUpgrade(TreeType tree, const TreeAbilityData& node,
                                       std::optional<std::vector<TreePriceEntry>>& prices, bool max) {
    prices.reset();
    const TreeAbilities* asset = Tree(tree);
    if (!asset || !CheckNodeOpened(*asset, node)) return false;
    const std::int32_t saved = GetLevel(tree, node.ID);
    const std::int32_t target = max ? node.MaxLevel : std::min(saved + 1, node.MaxLevel);
    prices.emplace();
    // The loop goes on after a resource that falls short, so the list holds every price and not
    // just those up to the first failure.
    bool all = true;
    for (const auto& [resource, amount] : Charge(node, saved, target)) {
        const bool enough = _wallet.Count(*resource) >= amount;
        prices->emplace_back(PriceData::PriceElement(*resource, static_cast<std::uint32_t>(amount)), enough);
        all = all && enough;
    }
    // Orders the prices by resource name, descending; entries with equal names keep the order of
    // the price table.
    if (prices->size() > 1)
        std::stable_sort(prices->begin(), prices->end(),
                         [](const TreePriceEntry& a, const TreePriceEntry& b) {
                             return a.first.Res()->resourceName > b.first.Res()->resourceName;
                         });
    return all;
}

// The check for an existing pair keeps a node from being listed twice, which would apply its
// effects twice in the queries that walk _opened.
void TreeProgressionModule::AddIndexed(TreeType tree, const TreeAbilityData& node) {
    std::vector<TreeNode>& list = _opened.at(IndexOf(node.UnitType));
    const TreeNode pair{tree, &node};
    if (std::find(list.begin(), list.end(), pair) == list.end()) list.push_back(pair);
}

// Raises the node by one level, or to its maximum with max, and returns false with nothing changed
// when the tree is unknown or the wallet falls short. Opening by parents is not tested here;
// CanUpgrade does that.
bool TreeProgressionModule::UpgradeAbility(TreeType tree, const TreeAbilityData& node, bool max) {
    TreeProgressionState& state = State();
    if (!Tree(tree)) return false;
    // Read before the new level is saved, since the price, the effect difference and the number of
    // levels gained all start from it.
    const std::int32_t current = GetLevel(tree, node.ID);
    const std::int32_t target = max ? node.MaxLevel : std::min(current + 1, node.MaxLevel);
    const auto charge = Charge(node, current, target);
    // Checks every resource before any is spent, so a shortage of the second one cannot leave the
    // first one already paid.
    for (const auto& [resource, amount] : charge)
        if (_wallet.Count(*resource) < amount) return false;
    const std::string source = Source("UpgradeAbility", tree);
    TreeProgressionState::TreeSpent& spent = state.Spent[tree];
    for (const auto& [resource, amount] : charge) {
        // The wallet refuses to spend nothing; a free level is simply not charged.
        if (amount <= 0) continue;
        _wallet.TrySpend(resource->Id(), amount, source);
        // Adds up what was really paid, so a later refund does not depend on changes to the price
        // table.
        spent[resource->Id()] += amount;
    }
    // Saved before the messages go out, so a subscriber that asks for the level gets the new one.
    state.Progress[tree][node.ID] = target;
    AddIndexed(tree, node);
    if (_analytics) {
        // The sum of all saved levels in the tree, not the number of nodes: nodes at 3, 2 and 0
        // give 5.
        std::int32_t talents = 0;
        for (const auto& [id, level] : state.Progress[tree]) talents += level;
        _analytics->TrackEvent(
            "TalentUnlocked",
            AnalyticsParameters{{"CurrentMainProgress", _levelPass.WavesCount(LevelMode::Main)},
                                {"Tree", AnalyticsEnum{std::string(engine::EnumToString(tree))}},
                                {"TalentName", node.AbilityTitle},
                                {"TalentsCount", talents}},
            AnalyticsNetworkType::Tenjin);
    }
    for (const TreeEffect& effect : node.Effect) {
        // The message carries the gain, not the total. With counts of 5 at level 1 and 8 at level
        // 2, going from 1 to 2 sends 3, and going from 0 to 2 sends 8, because level 0 counts as 0
        // without asking the effect.
        const std::int32_t before = current == 0 ? 0 : effect.GetCountByLvl(current);
        if (_applyBoosterEffect)
            _applyBoosterEffect->Publish(ApplyBoosterEffectEvent{
                effect.BoosterEffectData.Get(), node.UnitType,
                static_cast<float>(effect.GetCountByLvl(target) - before), EquipType::None});
        if (_abilityUpgraded) _abilityUpgraded->Publish(TreeAbilityUpgraded{tree, target - current});
    }
    if (_featureChanged) _featureChanged->Publish(FeatureChangeEvent{GameFeature::Tree});
    // Comes after the messages, so while they are published a newly opened child may still have no
    // saved entry.
    if (target == node.MaxLevel) OpenNodeChildren(tree, node);
    return true;
}

// Records the children in the saved progress only. They are not added to _opened, which loses
// nothing for its readers, as they skip nodes below level 1.
void TreeProgressionModule::OpenNodeChildren(TreeType tree, const TreeAbilityData& node) {
    const TreeAbilities* asset = Tree(tree);
    if (!asset) return;
    TreeProgressionState& state = State();
    state.Progress.try_emplace(tree);
    for (const TreeAbilityData* child : asset->GetNodeChildren(node.ID))
        state.AddNewOpenedAbility(tree, child->ID);
}

// Stops at the first node whose next level the wallet can pay for. It looks at one price entry a
// node: a node saved at level 2 is checked against entry 2, the step to level 3. A step without a
// price entry or a resource does not count, although CanUpgrade would accept it as free.
bool TreeProgressionModule::PlayerCanUpgradeAnyOpenedAbility() {
    for (const auto& [type, progress] : State().Progress) {
        const TreeAbilities* asset = Tree(type);
        if (!asset) continue;
        for (const auto& [id, saved] : progress) {
            const TreeAbilityData* node = asset->GetNodeById(id);
            if (!node || !CheckNodeOpened(*asset, *node) || saved >= node->MaxLevel) continue;
            const auto& prices = node->PriceForEachLvl.price;
            if (saved < 0 || static_cast<std::size_t>(saved) >= prices.size()) continue;
            const PriceData::PriceElement& price = prices[static_cast<std::size_t>(saved)];
            if (price.Res() && _wallet.Count(*price.Res()) >= price.Count()) return true;
        }
    }
    return false;
}

// Looks at the raw saved levels, so a node that is no longer in the asset still counts, while
// opened nodes at level 0 do not.
bool TreeProgressionModule::HasProgress(TreeType tree) {
    const auto& progress = State().Progress;
    auto found = progress.find(tree);
    if (found == progress.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const auto& entry) { return entry.second > 0; });
}

// Returns a reference into the asset, so there is no empty result for an unknown tree and it
// throws instead.
const PriceData::PriceElement& TreeProgressionModule::GetResetProgressPrice(TreeType tree) const {
    const TreeAbilities* asset = Tree(tree);
    if (!asset)
        throw engine::KeyNotFoundException("No talent tree " + std::string(engine::EnumToString(tree)));
    return asset->ResetPrice;
}

// Works out the payment from saved levels and current prices: a node at level 2 with prices 10, 20
// and 30 counts as 30. Levels above the maximum are cut to it, and nodes missing from the asset
// add nothing.
TreeProgressionState::TreeSpent TreeProgressionModule::PriceTableSpent(TreeType tree) {
    TreeProgressionState::TreeSpent spent;
    const TreeAbilities* asset = Tree(tree);
    if (!asset) return spent;
    for (const auto& [id, level] : State().Progress[tree]) {
        const TreeAbilityData* node = asset->GetNodeById(id);
        if (!node) continue;
        for (const auto& [resource, amount] : Charge(*node, 0, std::min(level, node->MaxLevel)))
            spent[resource->Id()] += amount;
    }
    return spent;
}

// Lists the refund from the payment record without changing the wallet or the levels. The price
// tables decide only the order; the amounts come from Spent.
std::vector<ResourceData> TreeProgressionModule::GetResetReturnResources(TreeType tree) {
    std::vector<ResourceData> refund;
    if (!Tree(tree)) return refund;
    TreeProgressionState& state = State();
    if (!state.Spent.contains(tree)) state.Spent[tree] = PriceTableSpent(tree);
    // In the order of the price table's resources, then any other resource paid.
    std::vector<std::string> order;
    // Goes through each saved node's whole price table, whatever its level, so the order does not
    // shift as levels are bought.
    for (const auto& [id, level] : state.Progress[tree]) {
        const TreeAbilityData* node = Tree(tree)->GetNodeById(id);
        if (!node) continue;
        for (const auto& [resource, amount] : Charge(*node, 0, node->MaxLevel))
            if (std::find(order.begin(), order.end(), resource->Id()) == order.end())
                order.push_back(resource->Id());
    }
    for (const auto& [id, amount] : state.Spent[tree])
        if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    for (const std::string& id : order) {
        auto found = state.Spent[tree].find(id);
        // A resource that is priced but was never paid has no entry in Spent and is left out of
        // the refund.
        if (found == state.Spent[tree].end() || found->second <= 0) continue;
        GameResourceBase* resource = nullptr;
        if (!_definitions.TryGet(id, resource)) {
            engine::Log::Warning("Talent trees: the paid resource " + id + " is unknown; it is not refunded");
            continue;
        }
        refund.emplace_back(resource, found->second);
    }
    return refund;
}

// Gives the refund but leaves Spent as it is, so a second call would give it again;
// ResetTreeProgress clears the record after calling this.
std::vector<AppliedRewardData> TreeProgressionModule::GiveReturnedResources(TreeType tree) {
    return _rewards.ApplyRewards(GetResetReturnResources(tree), Source("ResetTree", tree));
}

// The refund comes first because it is read from Progress and Spent, which are cleared next. The
// reset price is not charged here. _opened keeps its nodes; they have no saved level any more, so
// its readers skip them.
std::vector<AppliedRewardData> TreeProgressionModule::ResetTreeProgress(TreeType tree) {
    std::vector<AppliedRewardData> applied = GiveReturnedResources(tree);
    TreeProgressionState& state = State();
    state.Progress[tree].clear();
    // Empties the record but keeps the tree's key, so the next construction finds it and does not
    // rebuild it from prices.
    state.Spent[tree].clear();
    if (_refundableChanged)
        for (const AppliedRewardData& reward : applied)
            if (!reward.IsChest)
                _refundableChanged->Publish(RefundableGameResourceCountChanged{
                    reward.SingleReward.resource, reward.SingleReward.count, true});
    // Must follow the clearing, or the start node's entry would be wiped along with the rest.
    if (const TreeAbilities* asset = Tree(tree))
        if (const TreeAbilityData* start = asset->GetFirstNode()) state.AddNewOpenedAbility(tree, start->ID);
    return applied;
}

// Counts the tree progression coins by current levels and prices, not by Spent, so it can differ
// from what was paid once prices change. Other resources are left out.
std::int64_t TreeProgressionModule::GetCurrencySpentByType(TreeType tree) {
    std::int64_t total = 0;
    const TreeAbilities* asset = Tree(tree);
    if (!asset) return 0;
    const auto& progress = State().Progress;
    auto found = progress.find(tree);
    if (found == progress.end()) return 0;
    for (const auto& [id, level] : found->second) {
        const TreeAbilityData* node = asset->GetNodeById(id);
        if (!node) continue;
        for (const auto& [resource, amount] : Charge(*node, 0, std::min(level, node->MaxLevel)))
            if (resource->Id() == TreeProgressionCoinsResource::TreeProgressionCoinsResourceName)
                total += amount;
    }
    return total;
}

std::int64_t TreeProgressionModule::GetTotalCurrencySpent() const {
    // The interface method is const while the count for one tree is not, hence the cast.
    auto* self = const_cast<TreeProgressionModule*>(this);
    return self->GetCurrencySpentByType(TreeType::Attack) + self->GetCurrencySpentByType(TreeType::Survive);
}

// Pairs each bought node of the faction with its level; TreeType::All turns the tree filter off.
std::vector<TreeProgressionModule::LeveledNode> TreeProgressionModule::GetAllOpenedAbilitiesByFaction(
    Faction faction, TreeType tree) {
    std::vector<LeveledNode> nodes;
    for (const auto& [type, node] : _opened.at(IndexOf(faction))) {
        if (tree != TreeType::All && tree != type) continue;
        const std::int32_t level = GetLevel(type, node->ID);
        // Drops nodes that are opened but not bought, and nodes left in the index after a reset.
        if (level < 1) continue;
        nodes.emplace_back(level, node);
    }
    return nodes;
}

std::vector<TreeProgressionModule::LeveledNode> TreeProgressionModule::GetAllOpenedAbilities() {
    std::vector<LeveledNode> nodes;
    for (Faction faction : Factions) {
        std::vector<LeveledNode> some = GetAllOpenedAbilitiesByFaction(faction, TreeType::All);
        nodes.insert(nodes.end(), some.begin(), some.end());
    }
    return nodes;
}

// Appends to the caller's list without clearing it. The values are totals at the current level,
// unlike the differences UpgradeAbility publishes.
void TreeProgressionModule::AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) {
    for (const auto& [type, node] : _opened[IndexOf(Faction::Player)]) {
        const std::int32_t level = GetLevel(type, node->ID);
        if (level < 1) continue;
        for (const TreeEffect& effect : node->Effect)
            if (effect.BoosterEffectData)
                results.emplace_back(effect.BoosterEffectData.Get(),
                                     static_cast<float>(effect.GetCountByLvl(level)));
    }
}

void TreeProgressionModule::AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& results, EnemyTag tag) {
    for (const auto& [type, node] : _opened[IndexOf(Faction::Enemy)]) {
        const auto* enemy = dynamic_cast<const EnemyAbilityData*>(node);
        // Enemy nodes apply only when they match the tag, regular nodes apply to any tag, and
        // other kinds of node are skipped.
        if (!enemy && !dynamic_cast<const RegularAbilityData*>(node)) continue;
        if (enemy && !enemy->AppliesTo(tag)) continue;
        const std::int32_t level = GetLevel(type, node->ID);
        if (level < 1) continue;
        for (const TreeEffect& effect : node->Effect)
            if (effect.BoosterEffectData)
                results.emplace_back(effect.BoosterEffectData.Get(),
                                     static_cast<float>(effect.GetCountByLvl(level)));
    }
}

// With TreeType::All this gives the same effects as AddEffectsForPlayer, as a new list; another
// value keeps one tree's effects.
std::vector<BoosterEffectInfo> TreeProgressionModule::GetAllPlayerBooster(TreeType tree) {
    std::vector<BoosterEffectInfo> results;
    for (const auto& [level, node] : GetAllOpenedAbilitiesByFaction(Faction::Player, tree))
        for (const TreeEffect& effect : node->Effect)
            if (effect.BoosterEffectData)
                results.emplace_back(effect.BoosterEffectData.Get(),
                                     static_cast<float>(effect.GetCountByLvl(level)));
    return results;
}

// True only when the effect depends on equipped parts and its conditions are open. An effect
// without a part or part group condition gives false even when all its conditions are met.
bool TreeProgressionModule::BonusSynergyWithCurrentEquipment(const BoosterEffectData& config) const {
    if (!_locks.IsUnlocked(config.applyConditions)) return false;
    // The weapon-type match of the equipped parts is not part of this check.
    std::vector<std::shared_ptr<Lock>> partConditions;
    for (const std::shared_ptr<Lock>& condition : config.applyConditions)
        if (dynamic_cast<const ByEquippedParts*>(condition.get()) ||
            dynamic_cast<const ByPartGroup*>(condition.get()))
            partConditions.push_back(condition);
    return !partConditions.empty() && _locks.IsUnlocked(partConditions);
}

}  // namespace game
