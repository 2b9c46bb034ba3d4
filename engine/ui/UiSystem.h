#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/detail/MissingReport.h"

namespace engine {

class AssetRegistry;
class Canvas;
class EventSystem;
class FontLibrary;
class FrameLoop;
class Graphic;
class GraphicRaycaster;
class GlyphAtlas;
class IUiRenderBackend;
class LayoutRebuilder;
class LineBreaker;
class NullUiRenderBackend;
class Screen;
class ScrollRect;
class SpriteLibrary;
class TextStyleSheet;
class UiBehaviour;
class UiTextures;

struct UiOptions {
    // Where fonts are looked for after the content's "Fonts" folder.
    std::vector<std::filesystem::path> fontFolders{"/usr/share/fonts/truetype/dejavu"};
    std::string defaultFont = "DejaVuSans";
    // The content's text asset of the default style sheet (TextStyleSheet.h); other sheets are
    // "UI/StyleSheets/<name>".
    std::string defaultStyleSheet = "UI/TextStyles";
};

// The UI of one engine: canvases, layout, drawing and pointer events. At FrameStage::UiLayout it fits
// the root canvases to the screen, tells watched behaviours of rectangle and children changes and
// rebuilds the queued layouts (until nothing changes); at FrameStage::Render it builds the draw list
// of every canvas and gives it to the render backend (the null backend unless one is set). It owns the
// event system (EventSystem.h), the font and sprite libraries, the style sheets, the UI textures and
// the glyph atlas. Registers the UI component types for documents. Main thread only.
class UiSystem {
public:
    UiSystem(FrameLoop& loop, Screen& screen, AssetRegistry* assets, UiOptions options = {});
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The system created last and still alive; asserts that one exists.
    static UiSystem& Current();
    static UiSystem* TryCurrent();

    FrameLoop& Loop() const { return _loop; }
    Screen& GetScreen() const { return _screen; }
    EventSystem& Events() { return *_events; }
    FontLibrary& Fonts() { return *_fonts; }
    SpriteLibrary& Sprites() { return *_sprites; }
    UiTextures& Textures() { return *_textures; }
    GlyphAtlas& Glyphs() { return *_glyphs; }
    LayoutRebuilder& Layout() { return *_layout; }
    // Reports missing text styles and style sheets (once each).
    detail::MissingReport& Missing() { return _missing; }

    // The default style sheet (read from the content on first use; empty when it has none).
    TextStyleSheet& DefaultStyleSheet();
    // The named style sheet, or (reported once) the default one.
    const TextStyleSheet& GetStyleSheet(std::string_view name);

    // Where the lines of the UI's texts may end: by the rules of `locale`, an ICU locale name ("en",
    // "ja", "zh_TW", "th"; LineBreaker.h); the common rules until set. Texts lay out again with them.
    void SetTextLocale(std::string_view locale);
    const std::string& TextLocale() const;
    LineBreaker& TextBreaker();
    // Changes with every new text locale.
    std::uint64_t TextLocaleVersion() const { return _textLocaleVersion; }

    // What the layout stage runs.
    void UpdateLayout();
    // What the render stage runs: builds the draw list and hands it to the backend.
    void Render();
    const UiDrawList& DrawList() const { return _drawList; }
    // Not owned; nullptr sets the null backend back.
    void SetRenderBackend(IUiRenderBackend* backend);
    NullUiRenderBackend& NullBackend() { return *_nullBackend; }

    // The enabled canvases and raycasters, in the order they were enabled.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    const std::vector<GraphicRaycaster*>& Raycasters() const { return _raycasters; }

    // --- Registration by the components themselves.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddRaycaster(GraphicRaycaster& raycaster);
    void RemoveRaycaster(GraphicRaycaster& raycaster);
    void Watch(UiBehaviour& behaviour);
    void Unwatch(UiBehaviour& behaviour);
    void StartFade(Graphic& graphic);
    void AddScrollRect(ScrollRect& scrollRect);
    void RemoveScrollRect(ScrollRect& scrollRect);

private:
    struct Watched {
        Ref<UiBehaviour> behaviour;
        Vector2 size;
        std::uint64_t children;
    };

    // Sends the notices of watched behaviours whose rectangle or children changed; those laid out in
    // pass `absorbed` only take their new state. Returns whether any notice was sent.
    bool Poll(std::uint64_t absorbed);
    void AdvanceFades();

    FrameLoop& _loop;
    Screen& _screen;
    AssetRegistry* _assets;
    UiOptions _options;
    UiSystem* _previous = nullptr;
    std::vector<std::uint64_t> _hooks;

    std::unique_ptr<UiTextures> _textures;
    std::unique_ptr<GlyphAtlas> _glyphs;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<SpriteLibrary> _sprites;
    std::unique_ptr<TextStyleSheet> _defaultStyles;
    bool _defaultStylesLoaded = false;
    std::unordered_map<std::string, std::unique_ptr<TextStyleSheet>> _styleSheets;
    detail::MissingReport _missing;
    std::unique_ptr<LayoutRebuilder> _layout;
    // Made on first use.
    std::unique_ptr<LineBreaker> _breaker;
    std::string _textLocale;
    std::uint64_t _textLocaleVersion = 0;
    std::unique_ptr<EventSystem> _events;
    std::unique_ptr<NullUiRenderBackend> _nullBackend;
    IUiRenderBackend* _backend = nullptr;

    std::vector<Canvas*> _canvases;
    std::vector<GraphicRaycaster*> _raycasters;
    std::vector<Watched> _watched;
    std::vector<Ref<Graphic>> _fades;
    std::vector<ScrollRect*> _scrollRects;
    // Scratch lists reused every frame.
    std::vector<Canvas*> _canvasScratch;
    std::vector<ScrollRect*> _scrollScratch;
    UiDrawList _drawList;
};

}  // namespace engine
