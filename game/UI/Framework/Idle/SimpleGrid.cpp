/*
 * Builds a grid of reward cells from a resource list and reveals it. SetupResources clears the old
 * cells, sorts the list and fills rows from left to right, keeping a reference to each cell in
 * display order. SetupRewards or AnimateRewards then works on those references, so the grid must
 * be filled first. The animation handle is kept so that Clear can stop it before the next list.
 */
#include "game/UI/Framework/Idle/SimpleGrid.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Exceptions.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Utils/TransformUtils.h"

namespace game {

namespace {

// Null both for a resource without inventory data and for an item that is not a part; the sorting
// and the bonus handling rely on this to tell parts apart.
IPartInventoryData* PartOf(const ResourceData& data) {
    return data.inventoryData ? dynamic_cast<IPartInventoryData*>(data.inventoryData->ItemData.get())
                              : nullptr;
}

}  // namespace

void SimpleGrid::Inject(engine::Container& resolver, ISoundPlayer* audioPlayer, PartsModule* partsModule) {
    _resolver = &resolver;
    _audioPlayer = audioPlayer;
    _partsModule = partsModule;
}

void SimpleGrid::Awake() {
    if (_columnsCount < 1)
        throw engine::InvalidOperationException(Name() + ": a grid needs at least 1 column");
    if (!_rewardTemplate) throw engine::InvalidOperationException(Name() + ": the grid has no cell template");
}

void SimpleGrid::Clear() {
    engine::RectTransform* container = _rewardsContainer.Get();
    // With a row template the rows are disposable, so every child of the container is removed,
    // last one first. Without one the rows belong to the container and must survive for the next
    // list, so only the cells are destroyed.
    if (_rowTemplate && container) {
        // The loop ends only because DestroyImmediate takes the child out of the container at
        // once; a deferred destroy would leave the count unchanged.
        while (container->ChildCount() > 0)
            engine::DestroyImmediate(container->GetChild(container->ChildCount() - 1).GetObject());
    } else {
        for (const engine::Ref<ResourceView>& cell : _rewards) {
            if (ResourceView* view = cell.Get()) engine::DestroyImmediate(view->GetObject());
        }
    }
    _rewards.clear();
    _rewardSequence.Kill();
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->StopScrollAnimation();
}

// Three passes over the input collect the groups one after another. The first two groups keep
// their input order; only the parts, from firstPart on, are sorted.
std::vector<ResourceData> SimpleGrid::Ordered(const std::vector<ResourceData>& resources) {
    std::vector<ResourceData> ordered;
    ordered.reserve(resources.size());
    for (const ResourceData& data : resources) {
        if (!data.inventoryData) ordered.push_back(data);
    }
    for (const ResourceData& data : resources) {
        if (data.inventoryData && !PartOf(data)) ordered.push_back(data);
    }
    const std::size_t firstPart = ordered.size();
    for (const ResourceData& data : resources) {
        if (PartOf(data)) ordered.push_back(data);
    }
    // The comparator can dereference PartOf without a check because this range holds parts only.
    // Each line decides only when all earlier keys tie: a bonus part of tier 2 comes before a
    // plain part of tier 5, and parts equal in every key keep their input order.
    std::stable_sort(ordered.begin() + static_cast<std::ptrdiff_t>(firstPart), ordered.end(),
                     [](const ResourceData& a, const ResourceData& b) {
                         const IPartInventoryData& x = *PartOf(a);
                         const IPartInventoryData& y = *PartOf(b);
                         if (x.IsBonus() != y.IsBonus()) return x.IsBonus();
                         if (x.Tier() != y.Tier()) return x.Tier() > y.Tier();
                         if (x.TotalExp() != y.TotalExp()) return x.TotalExp() > y.TotalExp();
                         if (x.RarityGrade() != y.RarityGrade()) return x.RarityGrade() > y.RarityGrade();
                         if (x.Stars() != y.Stars()) return x.Stars() > y.Stars();
                         if (x.Type() != y.Type()) return x.Type() < y.Type();
                         return x.DefId() > y.DefId();
                     });
    return ordered;
}

void SimpleGrid::SetupResources(const std::vector<ResourceData>& resources) {
    Clear();
    engine::RectTransform* container = _rewardsContainer.Get();
    ResourceView* cellTemplate = _rewardTemplate.Get();
    // A column count below 1 would never equal inRow, which is at least 1 when compared, so the
    // first row would never fill up.
    if (!container || !cellTemplate || _columnsCount < 1) return;
    int row = 0;
    int inRow = 0;
    for (const ResourceData& item : Ordered(resources)) {
        // A row is made only when an item needs it. With 3 columns, 7 items go to rows 0, 0, 0, 1,
        // 1, 1, 2, while 6 items never create a third row. Since row grows by one at a time, one
        // new row is enough.
        if (row >= container->ChildCount()) {
            engine::SceneObject* rowTemplate = _rowTemplate.Get();
            // No row left and none can be made: the remaining items are dropped, and their bonus
            // flags stay as they were.
            if (!rowTemplate) break;
            if (_resolver) {
                engine::Instantiate(*_resolver, *rowTemplate, container, false).SetActive(true);
            } else {
                engine::Instantiate(*rowTemplate, container, false).SetActive(true);
            }
        }
        engine::Transform& rowTransform = container->GetChild(row);
        ResourceView& cell = _resolver ? engine::Instantiate(*_resolver, *cellTemplate, &rowTransform, false)
                                       : engine::Instantiate(*cellTemplate, &rowTransform, false);
        cell.Setup(item, false, EquipType::None);
        _rewards.emplace_back(cell);
        // Cleared only after Setup, so the cell is set up while the part still carries its flag.
        // Without the parts module the flag is changed directly on the part.
        if (IPartInventoryData* part = PartOf(item)) {
            if (_partsModule) {
                _partsModule->SetBonusFlag(*part, false);
            } else {
                part->SetBonusFlag(false);
            }
        }
        if (++inRow == _columnsCount) {
            inRow = 0;
            ++row;
        }
    }
}

void SimpleGrid::SetupRewards() {
    for (const engine::Ref<ResourceView>& cell : _rewards) {
        if (ResourceView* view = cell.Get()) {
            // Restores full size, since AnimateRewards shrinks cells to zero before popping them
            // in.
            view->GetTransform().SetLocalScale(engine::Vector3(1.0f));
            view->GetObject().SetActive(true);
        }
    }
}

engine::Tween SimpleGrid::AnimateRewards(const std::string& sound) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    const bool follow = scroll && _followItemsAnimInScrollView;
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.SetUnscaled().SetLink(GetObject());
    for (const engine::Ref<ResourceView>& cell : _rewards) {
        if (ResourceView* view = cell.Get()) {
            // Cells are activated at zero scale, invisible but already present in their rows when
            // the layout is rebuilt below.
            view->GetTransform().SetLocalScale(engine::Vector3(0.0f));
            view->GetObject().SetActive(true);
        }
    }
    if (follow) {
        // Locks dragging and starts from the top while the view follows the cells. The rebuild
        // gives the rows their final places now, because the visibility test below measures them
        // while the sequence is being built.
        scroll->SetVertical(false);
        scroll->SetVerticalNormalizedPosition(1);
        if (engine::RectTransform* content = scroll->Content())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
    const int count = static_cast<int>(_rewards.size());
    for (int a = 0; a < count; ++a) {
        ResourceView* view = _rewards[static_cast<std::size_t>(a)].Get();
        // A destroyed cell is skipped but its time slot remains, as the delay comes from the
        // index.
        if (!view) continue;
        engine::Sequence part = engine::Sequence::Create(this);
        part.AppendInterval(static_cast<float>(a) * _animTime);
        part.AppendCallback([this, sound] {
            if (_audioPlayer && !sound.empty()) _audioPlayer->PlaySound(sound, nullptr);
        });
        part.Append(engine::TweenScale(view->GetTransform(), 1.0f, PopTime));
        // True for the last cell of a row when another follows, except in the first row. With 3
        // columns, a = 2 is ruled out by the last condition, while a = 5 looks ahead to cell 6,
        // the start of the third row.
        const bool nextStartsRow = a + 1 < count && (a + 1) % _columnsCount == 0 && a >= _columnsCount;
        if (follow && nextStartsRow) {
            ResourceView* next = _rewards[static_cast<std::size_t>(a + 1)].Get();
            engine::SceneObject* rowObject = next ? next->GetObject().Parent() : nullptr;
            engine::RectTransform* nextRow = rowObject ? rowObject->GetRectTransform() : nullptr;
            engine::RectTransform* area = _visibleScrollArea.Get();
            // Tested once, at the starting scroll position: rows that fit the visible area from
            // the top need no scrolling.
            if (nextRow && area && !TransformUtils::IsRectTransformInside(*nextRow, *area)) {
                // The callbacks run later, when the scroll view or the row may be gone, so they
                // hold references and look the objects up again.
                engine::Ref<engine::ScrollRect> scrollRef(scroll);
                engine::Ref<engine::RectTransform> rowRef(nextRow);
                const float scrollTime = _scrollTime;
                // Appended after the pop, so the scroll begins once this cell is at full size; for
                // a = 5 with the default times that is 0.875 + 0.25 = 1.125 s.
                part.AppendCallback([scrollRef, rowRef, scrollTime] {
                    engine::ScrollRect* s = scrollRef.Get();
                    engine::RectTransform* r = rowRef.Get();
                    if (s && r)
                        s->ScrollTo(*r, scrollTime, [scrollRef] {
                            if (engine::ScrollRect* done = scrollRef.Get()) done->StopScrollAnimation();
                        });
                });
            }
        }
        sequence.Insert(0, part);
    }
    // Ends the drag lock when the last cell starts to pop, not when it finishes; with 7 cells that
    // is 6 * 0.175 = 1.05 s.
    if (follow && count > 0) {
        engine::Sequence last = engine::Sequence::Create(this);
        last.AppendInterval(static_cast<float>(count - 1) * _animTime);
        engine::Ref<engine::ScrollRect> scrollRef(scroll);
        last.AppendCallback([scrollRef] {
            engine::ScrollRect* s = scrollRef.Get();
            if (!s) return;
            engine::RectTransform* content = s->Content();
            const float contentHeight = content ? content->GetRect().height : 0;
            // Dragging comes back only if the content is at least as tall as the view; shorter
            // content stays fixed.
            s->SetVertical(contentHeight >= s->ViewRect().GetRect().height);
        });
        sequence.Insert(0, last);
    }
    // The caller gets the same animation that is stored here, so a later Clear also stops the one
    // the caller holds.
    _rewardSequence = sequence;
    return sequence;
}

}  // namespace game
