#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/ScrollRect.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"
#include "game/Data/Mail/MailContent.h"
#include "game/Meta/Mail/UI/MailPreview.h"
#include "game/Meta/Mail/UI/MailScrollRect.h"
#include "game/Meta/Mail/UI/MailWindow.h"
#include "game/Services/Server/ServerManager.h"
#include "game/UI/Framework/License/LicenseAgreementWindow.h"
#include "game/UI/Promocodes/PromocodesWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/AllocationCounter.h"

namespace game {
namespace {

// A mail's Message with header, text and author in 19 languages.
std::string NineteenLanguageMessage() {
    const char* languages[] = {"en", "ru", "de", "fr", "es", "it", "pt", "pl", "tr", "uk",
                               "ja", "ko", "zh", "ar", "nl", "sv", "cs", "id", "th"};
    std::string header;
    std::string text;
    std::string author;
    for (const char* language : languages) {
        const std::string code(language);
        const std::string comma = header.empty() ? "" : ",";
        header += comma + "\"" + code + "\":\"Weekend gift (" + code + ")\"";
        text += comma + "\"" + code + "\":\"Thank you for playing! Here are some crystals for the weekend, " +
                code + ".\"";
        author += comma + "\"" + code + "\":\"The team\"";
    }
    return "{\"MessageHeader\":{" + header + "},\"MessageText\":{" + text + "},\"Author\":{" + author + "}}";
}

// Reading a mail's texts as the mail window does: the Message parsed, then each part in one language.
void BM_MailContentParseAndTexts(benchmark::State& state) {
    const std::string message = NineteenLanguageMessage();
    for (auto _ : state) {
        MailContent content;
        if (!MailContent::TryParse(message, content)) throw std::runtime_error("the message does not parse");
        benchmark::DoNotOptimize(content.GetTextFor(MailPart::Header, "de"));
        benchmark::DoNotOptimize(content.GetTextFor(MailPart::Message, "de"));
        benchmark::DoNotOptimize(content.GetTextFor(MailPart::Author, "xx"));
    }
}
BENCHMARK(BM_MailContentParseAndTexts);

std::vector<MailItem> Mails(int count) {
    std::vector<MailItem> mails(static_cast<std::size_t>(count));
    const std::string message = NineteenLanguageMessage();
    engine::DateTime date = engine::Clock::UtcNow();
    for (MailItem& mail : mails) {
        mail.Message = message;
        mail.Date = date;
        mail.ExpiresDate = date + engine::TimeSpan::FromDays(7);
        date = date - engine::TimeSpan::FromMinutes(5);
    }
    return mails;
}

// The shipped meta scene, offline, after its consent.
class MetaScene {
public:
    MetaScene() {
        engine::SceneSystem& scenes = context.World().Engine().Scenes();
        scenes.LoadScene("StartScene");
        context.World().Frames(3);
        if (auto* consent = scenes.FindFirstObjectOfType<LicenseAgreementWindow>()) consent->Play();
        context.World().FramesUntil([&] { return scenes.ActiveScene().Name() == "IdleMeta"; }, 15);
        IdleMetaContext* meta = scenes.FindFirstObjectOfType<IdleMetaContext>();
        if (!meta) throw std::runtime_error("the meta scene did not open");
        container = &meta->GetContainer();
        context.World().Frames(3);
    }
    template <class T>
    T& Resolve() {
        return container->Resolve<T>();
    }
    void Frames(int count) { context.World().Frames(count); }

    root_test_support::MetaRootContext context;
    engine::Container* container = nullptr;
};

// The mail window shown in the meta scene, its list given 1,000 mails and laid out.
struct MailListOf1000 {
    explicit MailListOf1000(MetaScene& scene)
        : list(*scene.Resolve<UiWindowsManager>().Show<MailWindow>().mailScrollRect.Get()),
          mails(Mails(1000)) {
        scene.Frames(3);
        list.UpdateScroll(&mails);
        scene.Frames(2);
    }
    MailScrollRect& list;
    const std::vector<MailItem> mails;
};

// The mail list given 1,000 mails newest first: the entries rewritten, padded and the visible cells
// rebound. Then scrolling through it, with the allocations a scrolled frame makes beside those of a frame
// whose list stands still.
void BM_MailListUpdate1000(benchmark::State& state) {
    MetaScene scene;
    MailListOf1000 shown(scene);
    MailScrollRect& list = shown.list;
    const std::vector<MailItem>& mails = shown.mails;
    for (auto _ : state) list.UpdateScroll(&mails);
    if (list.EntryCount() != 1000) throw std::runtime_error("the list does not hold the 1,000 mails");
    state.SetLabel("UpdateScroll");
}
BENCHMARK(BM_MailListUpdate1000)->Unit(benchmark::kMicrosecond);

void BM_MailListScroll1000(benchmark::State& state) {
    MetaScene scene;
    MailListOf1000 shown(scene);
    MailScrollRect& list = shown.list;
    engine::ScrollRect* scroll = list.view.Get()->GetScrollRect();
    if (!scroll) throw std::runtime_error("the mail list has no scroll rect");
    float position = 1;
    for (int i = 0; i < 20; ++i) {  // every cell the scroll below shows is made once
        scroll->SetVerticalNormalizedPosition(1 - 0.05f * static_cast<float>(i));
        scene.Frames(1);
    }
    // What a frame of the meta scene allocates by itself, the list standing still.
    double stillFrame = 0;
    {
        testing_support::AllocationCounter still;
        scene.Frames(100);
        stillFrame = static_cast<double>(still.Count()) / 100;
    }
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        position = position <= 0.05f ? 1 : position - 0.001f;
        scroll->SetVerticalNormalizedPosition(position);
        scene.Frames(1);
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    state.counters["still allocs/frame"] = stillFrame;
}
BENCHMARK(BM_MailListScroll1000)->Unit(benchmark::kMicrosecond);

// One cell of the list rebound to the next mail, as scrolling does once per cell that comes in sight.
void BM_MailCellRebind(benchmark::State& state) {
    MetaScene scene;
    MailListOf1000 shown(scene);
    MailScrollRect& list = shown.list;
    const std::vector<MailItem>& mails = shown.mails;
    MailPreview* cell = list.CellAt(0);
    if (!cell) throw std::runtime_error("the list shows no first cell");
    std::size_t next = 0;
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        next = (next + 1) % mails.size();
        cell->UpdateContent(&mails[next]);
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MailCellRebind);

// The promo-code filter over a 64-character paste.
void BM_PromoCodeCleanInput64(benchmark::State& state) {
    MetaScene scene;
    PromocodesWindow& window = scene.Resolve<UiWindowsManager>().Show<PromocodesWindow>();
    scene.Frames(2);
    std::string paste = "  wkNd-2024_GIFT!! code: AbC123 \xD0\x98 from the mail, thanks <3 ~~ end";
    while (paste.size() < 64) paste += 'x';
    paste.resize(64);
    for (auto _ : state) benchmark::DoNotOptimize(window.CleanInput(paste));
}
BENCHMARK(BM_PromoCodeCleanInput64);

// Opening the mail window with 50 cached mails, up to its first drawn frame; it is closed again between
// the measured openings.
void BM_OpenMailWindow50(benchmark::State& state) {
    MetaScene scene;
    scene.Resolve<ServerManager>().CachedMailItems() = Mails(50);
    UiWindowsManager& windows = scene.Resolve<UiWindowsManager>();
    for (auto _ : state) {
        windows.Show<MailWindow>();
        scene.Frames(1);
        state.PauseTiming();
        windows.Hide<MailWindow>();
        scene.Frames(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMailWindow50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
