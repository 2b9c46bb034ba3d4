/*
 * Turns the active root canvases into one flat list of screen rectangles in drawing order, and
 * answers questions about overlaps, labels and placeholders from that list. Collect sorts the
 * canvases and sends one Walker through them, which carries alpha, mask clip and window down the
 * hierarchy and appends what is visible; a second pass then marks what opaque panels cover. The
 * const queries read that list, so they describe the UI as it was at the last Collect. Entries
 * hold raw pointers to graphics and windows, so those objects must still be alive when Overlaps,
 * PlaceholderBoxes or ShownLabels run.
 */
#include "engine/ui/UiOverlapFinder.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {
namespace {

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    const Vector2 max = glm::min(a.Max(), b.Max());
    if (max.x <= min.x || max.y <= min.y) return std::nullopt;
    return Rect::MinMax(min, max);
}

// The inner rectangle may stick out by up to `tolerance` on each side. With a tolerance of 0,
// equal rectangles still count as contained.
bool Contains(const Rect& outer, const Rect& inner, float tolerance) {
    return inner.XMin() >= outer.XMin() - tolerance && inner.YMin() >= outer.YMin() - tolerance &&
           inner.XMax() <= outer.XMax() + tolerance && inner.YMax() <= outer.YMax() + tolerance;
}

// The screen bounds of a rectangle of `transform`'s local space.
Rect ToScreen(const Matrix4x4& transform, const Vector2& min, const Vector2& max) {
    // The four corners are all transformed because a rotation or a negative scale can make any of
    // them the lowest or highest. The first one seeds both bounds, so the zeros set here do not
    // stretch the result towards the origin.
    Vector2 lo{0.0f}, hi{0.0f};
    bool first = true;
    for (const Vector2& corner : {min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)}) {
        const Vector2 p(transform * Vector4(corner, 0.0f, 1.0f));
        lo = first ? p : glm::min(lo, p);
        hi = first ? p : glm::max(hi, p);
        first = false;
    }
    return Rect::MinMax(lo, hi);
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

// The search starts at the parent, so an object is not under itself.
bool IsUnder(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

bool NearWhite(const Color& c) {
    return c.r >= 0.85f && c.g >= 0.85f && c.b >= 0.85f;
}

}  // namespace

// One Walker serves all canvases of a collection, so `order` keeps growing from one canvas to the
// next and can be compared across them.
struct UiOverlapFinder::Walker {
    UiOverlapFinder& finder;
    Rect screen;
    int order = 0;

    // The object directly under the root canvas that the graphics walked now belong to.
    const SceneObject* window = nullptr;

    // Stores the part of `rect` left by the screen and the clip, or nothing when none is left: x
    // from -20 to 30 becomes 0 to 30. `box` is kept unclipped when given, and is otherwise the
    // clipped part.
    void Add(Kind kind, const Graphic& graphic, const Rect& rect, const std::optional<Rect>& clip,
             std::optional<Rect> box = std::nullopt) {
        std::optional<Rect> shown = Intersect(rect, screen);
        if (shown && clip) shown = Intersect(*shown, *clip);
        if (!shown) return;
        finder._shown.push_back({kind, &graphic, *shown, box ? *box : *shown, window, order});
    }

    void AddPanel(const Image& image, const Rect& rect, const std::optional<Rect>& clip, float shownAlpha) {
        // Add may drop the panel as out of sight. Without comparing the sizes, the flag would land
        // on an earlier entry, or on back() of an empty list.
        const std::size_t before = finder._shown.size();
        Add(Kind::Panel, image, rect, clip);
        if (finder._shown.size() > before)
            finder._shown.back().opaque = shownAlpha >= finder._options.opaqueAlpha;
    }

    void AddText(Text& text, float alpha, const std::optional<Rect>& clip) {
        if (text.GetText().empty() || alpha * text.GetColor().a * text.Tint().a <= 0.01f) return;
        const Rect box = text.GetRectTransform().GetRect();
        // Line positions are offsets from the rectangle's top left corner, with y pointing up.
        // With the top at 100, a baseline of -20, a descent of -5 and an ascent of 15, the line
        // spans y from 75 to 95.
        const Vector2 topLeft(box.x, box.y + box.height);
        const Matrix4x4& world = text.GetTransform().LocalToWorldMatrix();
        const Rect placed = ToScreen(world, box.Min(), box.Max());
        for (const TextLine& line : text.Layout().Lines()) {
            if (line.width <= 0) continue;
            const Vector2 min = topLeft + Vector2(line.x, line.baseline + line.descent);
            const Vector2 max = topLeft + Vector2(line.x + line.width, line.baseline + line.ascent);
            // Lines are entered one by one, so the unused rest of a text's rectangle overlaps
            // nothing. `placed`, the whole rectangle, goes along for the caption test in Overlaps.
            Add(Kind::Label, text, ToScreen(world, min, max), clip, placed);
        }
    }

    void AddImage(Image& image, float alpha, const std::optional<Rect>& clip) {
        const Color& color = image.GetColor();
        const float shownAlpha = alpha * color.a * image.Tint().a;
        if (shownAlpha <= 0.01f) return;
        Rect local = image.GetRectTransform().GetRect();
        if (local.width <= 0 || local.height <= 0) return;
        const SpritePtr& sprite = image.GetSprite();
        const bool plain = !sprite || sprite->IsMissing();
        const ImageType type = image.GetImageType();
        // A filled image with any amount above zero counts with its full rectangle, not just the
        // filled part.
        if (type == ImageType::Filled && image.FillAmount() <= 0) return;
        const Matrix4x4& world = image.GetTransform().LocalToWorldMatrix();
        if (plain) {
            const Color tinted = color * image.Tint();
            const Rect rect = ToScreen(world, local.Min(), local.Max());
            // A near white plain image can be entered twice, as a placeholder and as a panel. Both
            // get the same `order`, and a panel hides only entries of a lower one, so the panel
            // does not hide its own placeholder.
            if (NearWhite(tinted) && shownAlpha >= 0.5f && rect.width >= 8 && rect.height >= 8)
                Add(Kind::Placeholder, image, rect, clip);
            if (shownAlpha >= finder._options.cutAlpha) AddPanel(image, rect, clip, shownAlpha);
            return;
        }
        // A sliced image counts as a panel, not an icon. With its centre left out it is a frame
        // that covers nothing, so it is not entered.
        if (type == ImageType::Sliced) {
            if (image.FillCenter() && shownAlpha >= finder._options.cutAlpha)
                AddPanel(image, ToScreen(world, local.Min(), local.Max()), clip, shownAlpha);
            return;
        }
        if (image.PreserveAspect() && sprite->rect.width > 0 && sprite->rect.height > 0) {
            // The picture is fitted into the rectangle, centred on its pivot's side.
            const float aspect = sprite->rect.width / sprite->rect.height;
            const Vector2 pivot = image.GetRectTransform().Pivot();
            // The side with room to spare shrinks, and the pivot shares out the rest. A square
            // sprite in a 200x100 rectangle becomes 100 wide, and a pivot.x of 0.5 moves it 50 to
            // the right.
            if (local.width / local.height > aspect) {
                const float width = local.height * aspect;
                local.x += (local.width - width) * pivot.x;
                local.width = width;
            } else {
                const float height = local.width / aspect;
                local.y += (local.height - height) * pivot.y;
                local.height = height;
            }
        }
        Add(Kind::Icon, image, ToScreen(world, local.Min(), local.Max()), clip);
    }

    // `alpha` and `visible` are copies, so changes made here reach this object and its subtree but
    // not its siblings. The components are gone through twice because a group or mask may come
    // after the graphic it affects.
    void Walk(SceneObject& object, float alpha, const std::optional<Rect>& clip, bool visible, int depth) {
        if (!object.ActiveInHierarchy()) return;
        // Depth 0 is the root canvas's own object, whose graphics belong to no window.
        if (depth == 1) window = &object;
        const auto components = object.Components();
        std::optional<Rect> childClip = clip;
        bool masked = false, showMaskGraphic = true;
        for (const auto& component : components) {
            const std::uint32_t kinds = detail::UiKindsOf(*component);
            if (!(kinds & (detail::kUiCanvasGroup | detail::kUiMask)) || !component->IsActiveAndEnabled())
                continue;
            if (kinds & detail::kUiCanvasGroup) {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                // A group of 0.8 under one of 0.5 gives 0.4, or 0.8 when it ignores its parents.
                alpha = group.IgnoreParentGroups() ? group.Alpha() : alpha * group.Alpha();
            } else {
                const auto& mask = static_cast<const Mask&>(*component);
                const std::optional<Rect> inside = childClip ? Intersect(*childClip, mask.ScreenRect())
                                                             : std::optional<Rect>(mask.ScreenRect());
                // With nothing left inside the mask, the walk still goes down so that the graphics
                // there are counted in `order`, but none of them is entered.
                if (!inside) visible = false;
                childClip = inside ? *inside : Rect();
                masked = true;
                showMaskGraphic = showMaskGraphic && mask.ShowMaskGraphic();
            }
        }
        for (const auto& component : components) {
            if (!detail::IsUiKind(*component, detail::kUiGraphic) || !component->IsActiveAndEnabled())
                continue;
            // Counted before the checks below, so hidden graphics and those that are neither Text
            // nor Image take a number too. Gaps do no harm, since the numbers are only compared.
            // The lines of one text share a number.
            ++order;
            if (!visible || alpha <= 0 || (masked && !showMaskGraphic)) continue;
            if (auto* text = dynamic_cast<Text*>(component.get())) {
                // The object's own graphics get `clip`, not `childClip`: a mask cuts its children,
                // not the graphic beside it.
                AddText(*text, alpha, clip);
            } else if (auto* image = dynamic_cast<Image*>(component.get())) {
                AddImage(*image, alpha, clip);
            }
        }
        for (int i = 0; i < object.ChildCount(); ++i)
            Walk(object.GetChild(i), alpha, childClip, visible, depth + 1);
        if (depth == 1) window = nullptr;
    }
};

void UiOverlapFinder::Collect(const std::vector<Canvas*>& canvases, const Vector2& screenSize) {
    _shown.clear();
    _roots.clear();
    // Canvases nested in a root are left out here, since the walk of the root's hierarchy passes
    // through them.
    for (Canvas* canvas : canvases) {
        if (canvas->IsActive() && canvas->IsRootCanvas()) _roots.push_back(canvas);
    }
    // In the renderer's order: by sorting order, equal orders as enabled. An insertion sort of the few
    // root canvases, which (unlike std::stable_sort) needs no buffer.
    for (std::size_t i = 1; i < _roots.size(); ++i) {
        // The strict comparison keeps equal orders in their given sequence: with 0, 5, 0 the last
        // canvas moves before the 5 but stays behind the first 0.
        for (std::size_t j = i; j > 0 && _roots[j]->SortingOrder() < _roots[j - 1]->SortingOrder(); --j)
            std::swap(_roots[j], _roots[j - 1]);
    }
    Walker walker{*this, Rect(0, 0, screenSize.x, screenSize.y)};
    for (Canvas* canvas : _roots) walker.Walk(canvas->GetObject(), 1.0f, std::nullopt, true, 0);

    // What a later opaque panel covers whole is out of sight.
    for (Shown& shown : _shown) {
        if (shown.kind != Kind::Label && shown.kind != Kind::Icon && shown.kind != Kind::Placeholder)
            continue;
        // One panel has to cover the visible part alone; two that cover half each do not hide it.
        // Panels are not marked hidden themselves.
        for (const Shown& panel : _shown) {
            if (panel.kind == Kind::Panel && panel.opaque && panel.order > shown.order &&
                Contains(panel.rect, shown.rect, 0)) {
                shown.hidden = true;
                break;
            }
        }
    }
}

// Compares each label or icon with the entries after it, which are drawn later, so a pair is
// reported once with the lower one first. Texts are compared line by line, so two texts of two
// lines can give up to four overlaps.
std::vector<UiOverlap> UiOverlapFinder::Overlaps() const {
    std::vector<UiOverlap> overlaps;
    const float tolerance = _options.tolerance;
    for (std::size_t i = 0; i < _shown.size(); ++i) {
        const Shown& a = _shown[i];
        if (a.hidden || (a.kind != Kind::Label && a.kind != Kind::Icon)) continue;
        for (std::size_t j = i + 1; j < _shown.size(); ++j) {
            const Shown& b = _shown[j];
            if (b.hidden || (b.kind != Kind::Label && b.kind != Kind::Icon) || b.graphic == a.graphic)
                continue;
            if (a.kind == Kind::Icon && b.kind == Kind::Icon) continue;
            const std::optional<Rect> area = Intersect(a.rect, b.rect);
            // Both sides must exceed the tolerance: at 1 pixel, an area of 40x1 is a touching edge
            // and one of 40x2 an overlap.
            if (!area || area->width <= tolerance || area->height <= tolerance) continue;
            // `a` is drawn first: a label drawn on an icon that holds it whole, put there, is its caption.
            if (a.kind == Kind::Icon && b.kind == Kind::Label && Contains(a.rect, b.rect, tolerance) &&
                (IsUnder(b.graphic->GetObject(), a.graphic->GetObject()) ||
                 Contains(a.rect, b.box, tolerance)))
                continue;
            overlaps.push_back({Describe(a), Describe(b), *area});
        }
        // A panel of the same window drawn later over part of a label cuts it; one that covers it
        // whole hid it above, and another window's panel lies on what is under it as windows do.
        if (a.kind != Kind::Label || !a.window) continue;
        for (std::size_t j = i + 1; j < _shown.size(); ++j) {
            const Shown& panel = _shown[j];
            // A panel too faint to be opaque can cover the whole label and still be reported here:
            // by default one of alpha 0.6 cuts but does not hide.
            if (panel.kind != Kind::Panel || panel.window != a.window || panel.order <= a.order) continue;
            const std::optional<Rect> area = Intersect(a.rect, panel.rect);
            if (!area || area->width <= tolerance || area->height <= tolerance) continue;
            overlaps.push_back({Describe(a), Describe(panel), *area});
        }
    }
    return overlaps;
}

std::vector<std::string> UiOverlapFinder::PlaceholderBoxes() const {
    std::vector<std::string> boxes;
    for (const Shown& shown : _shown) {
        if (shown.kind == Kind::Placeholder && !shown.hidden)
            boxes.push_back(PathOf(shown.graphic->GetObject()));
    }
    return boxes;
}

std::vector<UiOverlap::Item> UiOverlapFinder::ShownLabels() const {
    std::vector<UiOverlap::Item> labels;
    // The lines of one text are adjacent in the list, so remembering the last graphic is enough to
    // name each text once.
    const Graphic* last = nullptr;
    for (const Shown& shown : _shown) {
        if (shown.kind != Kind::Label || shown.hidden || shown.graphic == last) continue;
        last = shown.graphic;
        labels.push_back(Describe(shown));
    }
    return labels;
}

std::vector<Rect> UiOverlapFinder::ShownAreas() const {
    std::vector<Rect> areas;
    // A plain white image entered as both placeholder and panel gives its rectangle twice, and
    // covered panels are included.
    for (const Shown& shown : _shown) {
        if (!shown.hidden) areas.push_back(shown.rect);
    }
    return areas;
}

// Counts lines rather than texts, hidden ones included.
std::size_t UiOverlapFinder::LabelCount() const {
    return static_cast<std::size_t>(
        std::count_if(_shown.begin(), _shown.end(), [](const Shown& s) { return s.kind == Kind::Label; }));
}

std::size_t UiOverlapFinder::IconCount() const {
    return static_cast<std::size_t>(
        std::count_if(_shown.begin(), _shown.end(), [](const Shown& s) { return s.kind == Kind::Icon; }));
}

// The path and text are copied into the item, so the result can outlive the UI objects.
UiOverlap::Item UiOverlapFinder::Describe(const Shown& shown) const {
    UiOverlap::Item item;
    item.path = PathOf(shown.graphic->GetObject());
    item.icon = shown.kind == Kind::Icon;
    item.panel = shown.kind == Kind::Panel;
    if (const auto* text = dynamic_cast<const Text*>(shown.graphic)) item.text = text->GetText();
    item.rect = shown.rect;
    return item;
}

std::string UiOverlap::Describe() const {
    auto name = [](const Item& item) {
        if (item.icon) return "\"" + item.path + "\" (icon)";
        if (item.panel) return "\"" + item.path + "\" (panel)";
        return "\"" + item.path + "\" (\"" + item.text + "\")";
    };
    // Only the numbers go through the fixed buffer, where snprintf cuts what does not fit. The
    // paths and texts are joined as strings and may be of any length.
    char where[96];
    std::snprintf(where, sizeof where, " by %.0fx%.0f px at (%.0f, %.0f)", area.width, area.height, area.x,
                  area.y);
    return name(first) + " overlaps " + name(second) + where;
}

}  // namespace engine
