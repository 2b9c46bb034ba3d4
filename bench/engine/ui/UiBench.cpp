#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/engine/BenchLoop.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiOverlapFinder.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/AllocationCounter.h"

namespace ui_bench {

// A headless UI without an engine: frame loop, scenes, a 1080 × 1920 screen.
struct UiWorld {
    engine::FrameLoop loop{engine_bench::FixedFrameLoopOptions()};
    engine::SceneSystem scenes{loop};
    engine::Screen screen{1080, 1920, 320};
    engine::UiSystem ui{loop, screen, nullptr};
    engine::SceneObject* canvas = nullptr;

    UiWorld() {
        engine::Log::SetConsoleEnabled(false);
        canvas = &engine::SceneObject::Create("Canvas");
        canvas->AddRectTransform();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
    }
    ~UiWorld() { engine::Log::SetConsoleEnabled(true); }

    engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, bool stretch) {
        engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
        engine::RectTransform& rect = object.AddRectTransform();
        if (stretch) {
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            rect.SetSizeDelta({0, 0});
        }
        return object;
    }

    // `rows` rows of 10 cells, each cell an image with a wrapped label on it; the rows share the screen.
    void BuildGrid(int rows = 50) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "Cell";
        sprite->texture = "Cells.png";
        sprite->rect = {0, 0, 64, 64};
        sprite->border = {8, 8, 8, 8};
        engine::SceneObject& list = Child(*canvas, "List", true);
        auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
        column.SetPadding({10, 10, 10, 10});
        column.SetSpacing(4);
        for (int r = 0; r < rows; ++r) {
            engine::SceneObject& row = Child(list, "Row" + std::to_string(r), false);
            row.AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(4);
            for (int c = 0; c < 10; ++c) {
                engine::SceneObject& cell = Child(row, "Cell" + std::to_string(c), false);
                auto& image = cell.AddComponent<engine::Image>();
                image.SetSprite(engine::SpritePtr(sprite));
                image.SetImageType(engine::ImageType::Sliced);
                auto& label = Child(cell, "Label", true).AddComponent<engine::Text>();
                label.SetFontSize(14);
                label.SetAlignment(engine::TextAnchor::MiddleCenter);
                label.SetText("Item <color=#FFD800>" + std::to_string(r * 10 + c) + "</color> x2");
            }
        }
        ui.UpdateLayout();
        ui.Render();
    }
};

// Ten thousand characters of a rich text: words, colour and size tags, links and line breaks.
inline std::string RichParagraphs(std::size_t characters) {
    const char* const words[] = {"the",  "quick", "brown", "fox",     "jumps",   "over",  "lazy",
                                 "dogs", "and",   "keeps", "running", "through", "forest"};
    std::string text;
    std::size_t visible = 0;
    for (std::size_t i = 0; visible < characters; ++i) {
        const std::string word = words[i % 13];
        if (i % 17 == 5) {
            text += "<color=#FF8000>" + word + "</color>";
        } else if (i % 29 == 7) {
            text += "<size=32>" + word + "</size>";
        } else if (i % 41 == 3) {
            text += "<link=\"w" + std::to_string(i) + "\"><u>" + word + "</u></link>";
        } else {
            text += word;
        }
        visible += word.size() + 1;
        text += i % 60 == 59 ? "\n" : " ";
    }
    return text;
}

}  // namespace ui_bench

// A screen of 500 cells (a 10 × 50 grid of images with labels, laid out by a column of rows): the
// screen changes size, the layout stage lays every row and cell out again, and a tap is hit-tested
// against the 1,000 graphics.
static void BM_UiLayoutAndHitTest500CellsAfterResize(benchmark::State& state) {
    ui_bench::UiWorld world;
    world.BuildGrid();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        world.screen.SetSize(wide ? 1440 : 1080, 1920);
        world.ui.UpdateLayout();
        auto hit = world.ui.Events().RaycastTop({wide ? 700.0f : 530.0f, 960.0f});
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_UiLayoutAndHitTest500CellsAfterResize)->Unit(benchmark::kMicrosecond);

// The same resize followed by the whole UI frame: layout, then the draw list, where every label is
// wrapped again at its new width and its glyphs placed.
static void BM_UiFrame500CellsAfterResize(benchmark::State& state) {
    ui_bench::UiWorld world;
    world.BuildGrid();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        world.screen.SetSize(wide ? 1440 : 1080, 1920);
        world.ui.UpdateLayout();
        world.ui.Render();
    }
    state.counters["triangles"] = static_cast<double>(world.ui.DrawList().Indices().size() / 3);
}
BENCHMARK(BM_UiFrame500CellsAfterResize)->Unit(benchmark::kMicrosecond);

// A steady frame of the same screen: nothing changed, only the draw list is built.
static void BM_UiFrame500CellsSteady(benchmark::State& state) {
    ui_bench::UiWorld world;
    world.BuildGrid();
    world.ui.UpdateLayout();
    world.ui.Render();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        world.ui.UpdateLayout();
        world.ui.Render();
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiFrame500CellsSteady)->Unit(benchmark::kMicrosecond);

// Parsing and laying out 10,000 characters of rich text with the shipped font, wrapped at 600 units.
static void BM_RichTextMeasureAndWrap10000Characters(benchmark::State& state) {
    ui_bench::UiWorld world;
    const std::shared_ptr<const engine::Font> font = world.ui.Fonts().Default();
    const std::string text = ui_bench::RichParagraphs(10000);
    engine::RichTextDocument document;
    engine::TextLayout layout;
    engine::TextLayoutSettings settings;
    settings.font = font.get();
    settings.fontSize = 24;
    settings.width = 600;
    for (auto _ : state) {
        engine::RichTextParser::Parse(text, {}, document);
        layout.Build(document, settings);
        benchmark::DoNotOptimize(layout.Size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(document.text.size()));
    state.counters["lines"] = static_cast<double>(layout.Lines().size());
}
BENCHMARK(BM_RichTextMeasureAndWrap10000Characters)->Unit(benchmark::kMicrosecond);

// The layout walk of a screen: every shown label line, icon and panel collected as drawn, then every
// pair of them looked at for labels on each other, on icons or under panels. state.range(0) rows of 10
// cells (a label on a panel each): 6 rows are a battle HUD's hundred-odd graphics, 50 a full screen of
// a thousand. The collection reuses its buffers (allocs/op of the collection alone).
static void BM_UiOverlapWalk(benchmark::State& state) {
    ui_bench::UiWorld world;
    world.BuildGrid(static_cast<int>(state.range(0)));
    engine::UiOverlapFinder finder;
    const engine::Vector2 size(1080, 1920);
    finder.Collect(world.ui.Canvases(), size);
    std::size_t overlaps = 0;
    for (auto _ : state) {
        finder.Collect(world.ui.Canvases(), size);
        overlaps = finder.Overlaps().size();
        benchmark::DoNotOptimize(overlaps);
    }
    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) finder.Collect(world.ui.Canvases(), size);
    state.counters["collect allocs/op"] = static_cast<double>(allocations.Count()) / 100.0;
    state.counters["labels"] = static_cast<double>(finder.LabelCount());
    state.counters["overlaps"] = static_cast<double>(overlaps);
}
BENCHMARK(BM_UiOverlapWalk)->Arg(6)->Arg(50)->Unit(benchmark::kMicrosecond);
