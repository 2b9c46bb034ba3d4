/*
 * Turns the scenario's wave position and progress into three label slots, a container pivot and
 * fill anchors. Inject subscribes to two scenario events: the first progress-set event builds the
 * wave list and fills the slots, and later progress changes move the strip. UpdateProgress does
 * nothing until that list exists. _swapped carries state between updates: it records that the
 * slots are already arranged for the wave that comes next.
 */
#include "game/UI/Battle/HUD/WaveProgress.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

// Both the scenario and the level data must be of the idle kind. Otherwise the object is hidden,
// nothing is subscribed and _levelScenario is null again, which UpdateProgress checks.
void WaveProgress::Inject(Level& level, IdleLevelDataHolder& levelDataHolder) {
    _levelScenario = dynamic_cast<IdleLevelScenario*>(level.LevelScenario());
    if (!_levelScenario || !dynamic_cast<const IdleLevelData*>(level.Data())) {
        _levelScenario = nullptr;
        GetObject().SetActive(false);
        return;
    }
    _level = &level;
    _levelDataHolder = &levelDataHolder;
    _progressSet.emplace(_levelScenario->OnProgressSet.Subscribe([this] { SetProgress(); }));
    _progressChanged.emplace(_levelScenario->OnProgressChanged.Subscribe([this] { UpdateProgress(); }));
}

// The scenario's list of waves, built from the same chapters it plays: every wave of the held chapter
// list from the one before the starting wave on (from the very first when the run starts there).
void WaveProgress::BuildWaveList() {
    _waves.clear();
    std::int32_t position = 0;
    const auto add = [&](const IdleLevelData& data) {
        // Positions run on across chapters: with chapters of 10 and 5 waves, the second chapter's
        // first wave gets 10. They are given before the trimming below, so the remaining entries
        // keep their full-run numbers.
        for (const IdleWaveData& wave : data.Waves) _waves.push_back({wave.IsBossWave, position++});
    };
    if (const IdleChapterConfig* config = _levelDataHolder->ChapterConfig) {
        for (const IdleChapterData& chapter : config->AllChapters())
            if (const auto* data = dynamic_cast<const IdleLevelData*>(chapter.LevelData.TryGet())) add(*data);
    } else if (const auto* data = dynamic_cast<const IdleLevelData*>(_level->Data())) {
        add(*data);
    }
    // A WaveIndex of 3 drops the first two entries and leaves position 2 at the front; 0 or 1
    // drops nothing. The clamp keeps the erase inside the list when the index exceeds its size.
    const std::int32_t first = _levelDataHolder->WaveIndex - 1;
    if (first > 0) _waves.erase(_waves.begin(), _waves.begin() + std::min<std::size_t>(first, _waves.size()));
}

// Finds the current wave by value, not by index, since the list may have been trimmed at the
// front. The returned pointer refers into _waves and is invalid once BuildWaveList runs again.
const WaveProgressEntry* WaveProgress::Node(std::int32_t offset) const {
    const std::optional<WaveProgressEntry> current = _levelScenario->CurrentWave();
    if (!current) return nullptr;
    const auto found = std::find(_waves.begin(), _waves.end(), *current);
    if (found == _waves.end()) return nullptr;
    const std::ptrdiff_t index = (found - _waves.begin()) + offset;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(_waves.size())) return nullptr;
    return &_waves[static_cast<std::size_t>(index)];
}

// Fills one slot. Numbers are shown from one, so GlobalIndex 4 reads 5, and a boss wave shows its
// icon instead of the number. The overlay marks waves after the current one. A null node hides the
// text and icon but leaves the overlay as it was; lastWaveReached hides the text's parent whether
// or not there is a node.
void WaveProgress::SetWaveState(const WaveProgressEntry* node, engine::Text* text,
                                engine::SceneObject* bossIcon, engine::SceneObject* upcomingOverlay,
                                bool lastWaveReached) {
    if (node) {
        if (text) {
            text->SetText(StringFormat::Format("{0}", {FormatArg(node->GlobalIndex + 1)}));
            text->GetObject().SetActive(!node->IsBossWave);
        }
        if (bossIcon) bossIcon->SetActive(node->IsBossWave);
        if (upcomingOverlay) {
            const std::optional<WaveProgressEntry> current = _levelScenario->CurrentWave();
            upcomingOverlay->SetActive(current && node->GlobalIndex > current->GlobalIndex);
        }
    } else {
        if (text) text->GetObject().SetActive(false);
        if (bossIcon) bossIcon->SetActive(false);
    }
    if (text && text->GetObject().Parent()) text->GetObject().Parent()->SetActive(!lastWaveReached);
}

void WaveProgress::SetProgress() {
    // Dropping the subscription first makes this a one-time setup; later events go through
    // UpdateProgress.
    _progressSet.reset();
    BuildWaveList();
    const WaveProgressEntry* current = Node(0);
    const WaveProgressEntry* previous = Node(-1);
    const WaveProgressEntry* next = Node(1);
    const WaveProgressEntry* slots[3] = {previous, current, next};
    engine::RectTransform* emphasised = _currentWaveLabel.Get();
    // With no wave after the current one the slots shift back by one: if wave 10 is the last, they
    // show 8, 9 and 10.
    if (previous && !next) {
        slots[0] = Node(-2);
        slots[1] = previous;
        slots[2] = current;
        SetFillAnchorMin(engine::Vector2(0, 0.5f));
        SetPivotX(0.5f);
    } else if (next && !previous) {
        slots[0] = current;
        slots[1] = next;
        slots[2] = Node(2);
        SetFillAnchorMin(engine::Vector2(0.5f, 0.5f));
        SetPivotX(0);
        emphasised = _previousWaveLabel.Get();
    } else {
        SetFillAnchorMin(engine::Vector2(0, 0.5f));
        SetPivotX(0.5f);
    }
    SetScale(emphasised, _centralLabelScale);
    SetWaveState(slots[0], _previousText.Get(), _previousBoss.Get(), nullptr, false);
    SetWaveState(slots[1], _currentText.Get(), _currentBoss.Get(), _currentUpcoming.Get(), false);
    SetWaveState(slots[2], _nextText.Get(), _nextBoss.Get(), _nextUpcoming.Get(), false);
}

void WaveProgress::UpdateProgress() {
    if (!_levelScenario || _waves.empty()) return;
    const float p = _levelScenario->ProgressData().first;
    const float g = _centralLabelScale - 1;
    const WaveProgressEntry* current = Node(0);
    const WaveProgressEntry* previous = Node(-1);
    const WaveProgressEntry* next = Node(1);
    if (!current) return;
    // On the first wave the emphasis passes from the first label to the middle one. With a central
    // scale of 1.2, p = 0.25 gives 1.1 and 1.0, p = 0.5 gives 1.0 for both, and p = 0.75 gives 1.0
    // and 1.1.
    if (!previous) {
        SetPivotX(p / 2);
        SetFillAnchorMin(engine::Vector2(0.5f - p / 2, 0.5f));
        // SetProgress already placed the second wave in the middle slot, so no relabelling is due;
        // the flag makes the next wave clear that slot's overlay and bounce its label.
        _swapped = true;
        SetScale(_previousWaveLabel.Get(), std::max(1.0f, 1 + g * (1 - 2 * p)));
        SetScale(_currentWaveLabel.Get(), std::max(1.0f, 1 + g * (2 * p - 1)));
        return;
    }
    if (!next || _levelScenario->LastWave(1)) {
        SetPivotX(0.5f);
        // On the last wave the strip stands still and the fill's right edge moves instead: p = 0.5
        // puts it at 0.75, p = 1 at the full width.
        SetFillAnchorMax(engine::Vector2(0.5f + p / 2, 0.5f));
        _swapped = true;
        if (engine::SceneObject* upcoming = _currentUpcoming.Get()) upcoming->SetActive(false);
        return;
    }
    engine::RectTransform* label = _currentWaveLabel.Get();
    if (p <= 0.5f) {
        SetScale(label, std::max(1.0f, 1 + g * (1 - 2 * p)));
        // True only on the first update of a wave's first half after a swap, so the overlay and
        // bounce are handled once per wave.
        if (_swapped) {
            if (engine::SceneObject* upcoming = _currentUpcoming.Get()) upcoming->SetActive(false);
            if (label) {
                // A new wave begins: the central label bounces (game time).
                const float scale = label->LocalScale().x;
                // A bounce still running is ended first, so that two sequences don't write the
                // same label's scale. The new one starts from the scale set just above: at p = 0
                // and a central scale of 1.2 it rises to 1.4 and returns.
                _bounce.Kill();
                _bounce = engine::Sequence::Create(label);
                _bounce.Append(engine::TweenScale(*label, scale + 0.2f, 0.3f))
                    .Append(engine::TweenScale(*label, scale, 0.3f))
                    .SetLink(GetObject());
            }
            _swapped = false;
        }
        SetPivotX(0.5f + p / 2);
    } else {
        SetScale(label, std::max(1.0f, 1 + g * (2 * p - 1)));
        // Past the middle the slots move on by one wave, once: the running wave goes to the left
        // slot and the next one to the middle, with its overlay on because it hasn't begun.
        if (!_swapped) {
            SetWaveState(current, _previousText.Get(), _previousBoss.Get(), nullptr, false);
            SetWaveState(next, _currentText.Get(), _currentBoss.Get(), _currentUpcoming.Get(), false);
            SetWaveState(Node(2), _nextText.Get(), _nextBoss.Get(), _nextUpcoming.Get(),
                         _levelScenario->LastWave(2));
            _swapped = true;
        }
        SetPivotX(p / 2);
    }
}

void WaveProgress::SetPivotX(float x) {
    if (engine::RectTransform* container = _container.Get()) container->SetPivot(engine::Vector2(x, 0.5f));
}

void WaveProgress::SetFillAnchorMin(engine::Vector2 anchor) {
    if (engine::Image* fill = _fill.Get())
        if (engine::RectTransform* rect = fill->GetObject().GetRectTransform()) rect->SetAnchorMin(anchor);
}

void WaveProgress::SetFillAnchorMax(engine::Vector2 anchor) {
    if (engine::Image* fill = _fill.Get())
        if (engine::RectTransform* rect = fill->GetObject().GetRectTransform()) rect->SetAnchorMax(anchor);
}

void WaveProgress::SetScale(engine::RectTransform* label, float scale) {
    if (label) label->SetLocalScale(engine::Vector3(scale));
}

void WaveProgress::OnDestroy() {
    _progressSet.reset();
    _progressChanged.reset();
    _bounce.Kill();
}

}  // namespace game
