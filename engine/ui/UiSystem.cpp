/*
 * Runs the UI's two frame stages through hooks on the frame loop and holds the lists that
 * components register in. UpdateLayout fits the root canvases, then alternates Poll, whose notices
 * can queue layouts, with rebuilding the queue, and last tells the scroll views. Render advances
 * the fades, fills the draw list from the canvases and passes it to the backend. The line breaker
 * and the style sheets are made on demand and kept.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TextStyleSheet.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRenderBackend.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTextures.h"

namespace engine {
namespace {

UiSystem* g_ui = nullptr;

// Layout rounds per frame: a rebuild that resizes another root's rectangle needs a round of its own.
constexpr int kMaxLayoutRounds = 8;

// A fingerprint of the children's identities, order and own active flags, so Poll can notice a
// change without keeping a list of them. The order counts because the hash is multiplied after
// every child.
std::uint64_t ChildrenSignature(const SceneObject& object) {
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.GetChild(i);
        // The active flag has bit 0 to itself, so toggling a child always changes its value.
        const std::uint64_t value = (static_cast<std::uint64_t>(child.HandleIndex()) << 33) ^
                                    (static_cast<std::uint64_t>(child.HandleGeneration()) << 1) ^
                                    (child.ActiveSelf() ? 1u : 0u);
        hash = (hash ^ value) * 1099511628211ull;
    }
    return hash ^ static_cast<std::uint64_t>(object.ChildCount());
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

}  // namespace

UiSystem::UiSystem(FrameLoop& loop, Screen& screen, AssetRegistry* assets, UiOptions options)
    : _loop(loop), _screen(screen), _assets(assets), _options(std::move(options)) {
    RegisterUiComponents();
    _textures = std::make_unique<UiTextures>();
    _glyphs = std::make_unique<GlyphAtlas>(*_textures);
    _fonts = std::make_unique<FontLibrary>(_assets, _options.fontFolders, _options.defaultFont);
    _sprites = std::make_unique<SpriteLibrary>(_assets);
    _defaultStyles = std::make_unique<TextStyleSheet>();
    _layout = std::make_unique<LayoutRebuilder>();
    _events = std::make_unique<EventSystem>(_loop, *this);
    _nullBackend = std::make_unique<NullUiRenderBackend>();
    _backend = _nullBackend.get();
    _hooks.push_back(_loop.AddHook(FrameStage::UiLayout, HookOrder::UiLayout, [this] { UpdateLayout(); }));
    _hooks.push_back(_loop.AddHook(FrameStage::Render, HookOrder::UiRender, [this] { Render(); }));
    // Systems nest like a stack: after A and then B, B is current until its destructor puts A
    // back.
    _previous = g_ui;
    g_ui = this;
}

UiSystem::~UiSystem() {
    if (g_ui == this) g_ui = _previous;
    // The hooks capture `this`, so they must go before the members they use.
    for (std::uint64_t hook : _hooks) _loop.RemoveHook(hook);
    // Members die in reverse order of declaration, so left alone the event system would outlive
    // the canvas and raycaster lists of the system it was given.
    _events.reset();
}

UiSystem& UiSystem::Current() {
    ENGINE_ASSERT(g_ui != nullptr, "no UI system exists");
    return *g_ui;
}

UiSystem* UiSystem::TryCurrent() {
    return g_ui;
}

void UiSystem::SetTextLocale(std::string_view locale) {
    if (locale == _textLocale) return;
    _textLocale = std::string(locale);
    // TextBreaker makes a new breaker for the new locale on its next call; a reference it returned
    // before is no longer valid.
    _breaker.reset();
    ++_textLocaleVersion;
}

const std::string& UiSystem::TextLocale() const {
    return _textLocale;
}

LineBreaker& UiSystem::TextBreaker() {
    if (!_breaker) _breaker = std::make_unique<LineBreaker>(_textLocale);
    return *_breaker;
}

TextStyleSheet& UiSystem::DefaultStyleSheet() {
    if (!_defaultStylesLoaded) {
        // Set before the attempt, so a missing or unreadable sheet is not tried again on every
        // call and the empty one stays. A sheet is read into the existing object, so references
        // handed out remain valid.
        _defaultStylesLoaded = true;
        if (_assets) {
            if (auto asset = _assets->TryLoadText(_options.defaultStyleSheet)) {
                try {
                    *_defaultStyles = TextStyleSheet::FromJson(asset->text, asset->path);
                } catch (const std::exception& e) {
                    Log::Error(std::string("UI: the text style sheet cannot be read: ") + e.what());
                }
            }
        }
    }
    return *_defaultStyles;
}

const TextStyleSheet& UiSystem::GetStyleSheet(std::string_view name) {
    const std::string key(name);
    if (auto it = _styleSheets.find(key); it != _styleSheets.end()) {
        // A null entry remembers a failed load, so the asset is not looked up again.
        return it->second ? *it->second : DefaultStyleSheet();
    }
    std::unique_ptr<TextStyleSheet> sheet;
    if (_assets) {
        if (auto asset = _assets->TryLoadText("UI/StyleSheets/" + key)) {
            try {
                sheet = std::make_unique<TextStyleSheet>(TextStyleSheet::FromJson(asset->text, asset->path));
            } catch (const std::exception& e) {
                Log::Error(std::string("UI: the text style sheet cannot be read: ") + e.what());
            }
        }
    }
    if (!sheet) _missing.Report("text style sheet", name, "the default sheet is used");
    const TextStyleSheet& result = sheet ? *sheet : DefaultStyleSheet();
    // Moving the pointer leaves the sheet where it is, so `result` stays valid, also when the map
    // later rehashes.
    _styleSheets.emplace(key, std::move(sheet));
    return result;
}

void UiSystem::SetRenderBackend(IUiRenderBackend* backend) {
    // Keeps _backend from ever being null, as Render calls it without a check.
    _backend = backend ? backend : _nullBackend.get();
}

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end())
        _canvases.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    Erase(_canvases, &canvas);
}

void UiSystem::AddRaycaster(GraphicRaycaster& raycaster) {
    if (std::find(_raycasters.begin(), _raycasters.end(), &raycaster) == _raycasters.end()) {
        _raycasters.push_back(&raycaster);
    }
}

void UiSystem::RemoveRaycaster(GraphicRaycaster& raycaster) {
    Erase(_raycasters, &raycaster);
}

void UiSystem::Watch(UiBehaviour& behaviour) {
    // The first poll takes its state without a notice: enabling already marked what it needs.
    const RectTransform& rect = behaviour.GetRectTransform();
    _watched.push_back(
        {Ref<UiBehaviour>(behaviour), rect.GetRect().Size(), ChildrenSignature(behaviour.GetObject())});
}

void UiSystem::Unwatch(UiBehaviour& behaviour) {
    std::erase_if(_watched, [&](const Watched& w) { return w.behaviour.Unchecked() == &behaviour; });
}

void UiSystem::StartFade(Graphic& graphic) {
    for (const Ref<Graphic>& g : _fades) {
        // AdvanceFades steps each entry, so a graphic listed twice would be advanced twice a
        // frame.
        if (g.Get() == &graphic) return;
    }
    _fades.emplace_back(graphic);
}

void UiSystem::AddScrollRect(ScrollRect& scrollRect) {
    if (std::find(_scrollRects.begin(), _scrollRects.end(), &scrollRect) == _scrollRects.end()) {
        _scrollRects.push_back(&scrollRect);
    }
}

void UiSystem::RemoveScrollRect(ScrollRect& scrollRect) {
    Erase(_scrollRects, &scrollRect);
}

bool UiSystem::Poll(std::uint64_t absorbed) {
    bool noticed = false;
    // Notices may enable or disable behaviours (and so change the list): walk a copy of the handles.
    const std::size_t count = _watched.size();
    // The list is indexed live, as notices can change it: entries appended past `count` wait for
    // the next poll, and the second bound holds when it shrinks.
    for (std::size_t i = 0; i < count && i < _watched.size(); ++i) {
        UiBehaviour* behaviour = _watched[i].behaviour.Get();
        if (!behaviour) continue;
        const Vector2 size = behaviour->GetRectTransform().GetRect().Size();
        const std::uint64_t children = ChildrenSignature(behaviour->GetObject());
        const bool sizeChanged = size != _watched[i].size;
        const bool childrenChanged = children != _watched[i].children;
        if (!sizeChanged && !childrenChanged) continue;
        // Stored before the notices: after them, index i may belong to another behaviour.
        _watched[i].size = size;
        _watched[i].children = children;
        // The pass itself laid this behaviour out; a notice could queue the same layout again and
        // keep the rounds going. 0 stands for no pass.
        if (absorbed != 0 && behaviour->_layoutPass == absorbed) continue;
        noticed = true;
        // The first notice may destroy the behaviour, so the second is sent only if the handle is
        // still alive.
        const Ref<UiBehaviour> ref(behaviour);
        if (sizeChanged) behaviour->OnRectTransformDimensionsChange();
        if (childrenChanged && ref.IsAlive()) behaviour->OnTransformChildrenChanged();
    }
    return noticed;
}

void UiSystem::UpdateLayout() {
    // Fitted before the first poll, so that a new screen size can reach the watched behaviours in
    // the same frame.
    for (Canvas* canvas : _canvases) {
        if (canvas->IsActive() && canvas->IsRootCanvas()) canvas->FitScreen(_screen);
    }
    std::uint64_t pass = 0;
    // Round 0 polls with pass 0 and so absorbs nothing. Later rounds absorb what the last rebuild
    // laid out itself and notify only the others. The loop ends when nothing is queued after a
    // poll, or after 8 rounds.
    for (int round = 0; round < kMaxLayoutRounds; ++round) {
        Poll(pass);
        if (!_layout->HasQueued()) break;
        pass = _layout->RebuildQueued();
    }
    // A scroll view's listeners may enable or disable others: walk a copy, skipping the ones gone.
    _scrollScratch.assign(_scrollRects.begin(), _scrollRects.end());
    for (ScrollRect* scrollRect : _scrollScratch) {
        if (std::find(_scrollRects.begin(), _scrollRects.end(), scrollRect) != _scrollRects.end()) {
            scrollRect->OnLayoutComplete();
        }
    }
}

void UiSystem::AdvanceFades() {
    const FrameTime& time = _loop.Time();
    std::erase_if(_fades, [&](const Ref<Graphic>& ref) {
        Graphic* graphic = ref.Get();
        return !graphic || !graphic->AdvanceFade(time.deltaTime, time.unscaledDeltaTime);
    });
}

void UiSystem::Render() {
    // Fades come first, so that Build reads the tints after this frame's step. Build only appends,
    // so the list must be cleared before it.
    AdvanceFades();
    _drawList.Clear();
    UiRenderer::Build(_canvases, _canvasScratch, _drawList);
    _backend->Draw(_drawList, *_textures);
}

}  // namespace engine
