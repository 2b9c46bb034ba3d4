/*
 * Turns a sprite, or a plain colour without one, into quads or a triangle fan, and reports the
 * sprite's size to the layout. Setters store a value and mark the graphic dirty: all of it when
 * layout sizes may change, the vertices alone when just the drawing does. OnPopulateMesh later
 * picks texture and UVs and hands over to the builder for the image type. PixelsPerUnit is the
 * shared conversion from sprite pixels to canvas units, used by the layout sizes and the sliced
 * borders alike.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTextures.h"

namespace engine {
namespace {

Vector2 MapToUv(const Vector2& p, const Rect& rect, const Rect& uv) {
    const float tx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    const float ty = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return {uv.x + tx * uv.width, uv.y + ty * uv.height};
}

// Where a ray from `from` (inside or on the edge of `rect`) along `direction` leaves it.
Vector2 ExitPoint(const Vector2& from, const Vector2& direction, const Rect& rect) {
    // Each axis gives the distance to the edge the ray heads for, and the nearest edge wins. From
    // the centre of a 100 by 50 rectangle at 45 degrees, the sides are 70.7 away and the top 35.4,
    // so the ray leaves through the top. Near-zero components are skipped to avoid huge quotients.
    float t = std::numeric_limits<float>::infinity();
    if (direction.x > 1e-6f) t = std::min(t, (rect.XMax() - from.x) / direction.x);
    if (direction.x < -1e-6f) t = std::min(t, (rect.XMin() - from.x) / direction.x);
    if (direction.y > 1e-6f) t = std::min(t, (rect.YMax() - from.y) / direction.y);
    if (direction.y < -1e-6f) t = std::min(t, (rect.YMin() - from.y) / direction.y);
    // A direction without usable components stays at `from`, and the max below stops rounding from
    // stepping backwards.
    if (!std::isfinite(t)) t = 0;
    return from + direction * std::max(t, 0.0f);
}

// Unit vector for an angle counted counter-clockwise from the positive x axis.
Vector2 Direction(float degrees) {
    const float r = degrees * kDegToRad;
    return {std::cos(r), std::sin(r)};
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    if (_sprite == sprite) return;
    _sprite = std::move(sprite);
    // The preferred size comes from the sprite, so layout is affected as well as the mesh.
    SetAllDirty();
}

void Image::SetSprite(std::string_view name) {
    if (name.empty()) {
        SetSprite(SpritePtr());
        return;
    }
    SpriteLibrary* library = SpriteLibrary::TryCurrent();
    if (library) {
        SetSprite(library->Get(name));
        return;
    }
    // Without a library the name is kept in a sprite that holds nothing else, so it can still be
    // read back from the image.
    auto missing = std::make_shared<Sprite>();
    missing->name = std::string(name);
    SetSprite(std::move(missing));
}

void Image::SetImageType(ImageType type) {
    if (_type == type) return;
    _type = type;
    // Only sliced images report a minimum size, so changing the type can change the layout.
    SetAllDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (_fillMethod == method) return;
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so setting 1.5 on a full image changes nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (_fillAmount == amount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    _fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    // Stored as given, because its range depends on the fill method; AddFilled clamps it to 0..3
    // for radial fills, and linear fills test for 1 alone.
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    _fillCenter = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    _preserveAspect = value;
    // Layout sizes ignore the aspect setting, so rebuilding the vertices is enough.
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The multiplier is a divisor in the border sizes, so it must stay above zero.
    _pixelsPerUnitMultiplier = std::max(0.01f, value);
    SetAllDirty();
}

float Image::PixelsPerUnit() const {
    // Sprite density over canvas density, each 100 when unknown: a sprite at 200 on a canvas at
    // 100 gives 2, so 64 pixels cover 32 units.
    const float spritePpu = _sprite && _sprite->pixelsPerUnit > 0 ? _sprite->pixelsPerUnit : 100.0f;
    // Layout asks for this many times per pass: keep the canvas while it is still above.
    Canvas* canvas = _canvas.Get();
    // The remembered canvas is dropped once it is gone, inactive or no longer an ancestor. When
    // none is found, null is stored and the next call searches again.
    if (!canvas || !canvas->IsActive() || !GetTransform().IsChildOf(canvas->GetTransform())) {
        canvas = GetCanvas();
        _canvas = Ref<Canvas>(canvas);
    }
    const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    return spritePpu / reference;
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& rect = GetRectTransform();
    const float ppu = PixelsPerUnit();
    // Anchors are joined before the size is set, so that the size delta alone gives the size: 128
    // by 64 pixels at 2 pixels per unit become 64 by 32.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({_sprite->rect.width / ppu, _sprite->rect.height / ppu});
    SetAllDirty();
}

float Image::MinWidth() const {
    if (_type != ImageType::Sliced || !_sprite) return 0;
    // Left plus right border in canvas units: 10 + 10 pixels at 2 pixels per unit and multiplier 1
    // need 10 units.
    return (_sprite->border.x + _sprite->border.z) / PixelsPerUnit() / _pixelsPerUnitMultiplier;
}

float Image::PreferredWidth() const {
    if (!_sprite) return 0;
    // The multiplier scales the borders but not the native size, so the borders can be the larger:
    // 30 pixels wide with borders of 10 + 10, one pixel per unit and multiplier 0.5 needs 40.
    if (_type == ImageType::Sliced) return std::max(MinWidth(), _sprite->rect.width / PixelsPerUnit());
    return _sprite->rect.width / PixelsPerUnit();
}

float Image::MinHeight() const {
    if (_type != ImageType::Sliced || !_sprite) return 0;
    // Here y is the bottom border and w the top one.
    return (_sprite->border.y + _sprite->border.w) / PixelsPerUnit() / _pixelsPerUnitMultiplier;
}

float Image::PreferredHeight() const {
    if (!_sprite) return 0;
    if (_type == ImageType::Sliced) return std::max(MinHeight(), _sprite->rect.height / PixelsPerUnit());
    return _sprite->rect.height / PixelsPerUnit();
}

Rect Image::DrawRect(const Rect& rect) const {
    if (!_preserveAspect || !_sprite || _sprite->rect.width <= 0 || _sprite->rect.height <= 0) return rect;
    // The largest rectangle of the sprite's aspect inside `rect`, placed by the pivot.
    const float aspect = _sprite->rect.width / _sprite->rect.height;
    const Vector2 pivot = GetRectTransform().Pivot();
    Rect r = rect;
    // A rectangle wider than the sprite loses width, otherwise height. A square sprite in 200 by
    // 100 becomes 100 by 100, and a pivot of 0.5 shifts it right by 50.
    if (rect.width / std::max(rect.height, 1e-6f) > aspect) {
        r.width = rect.height * aspect;
        r.x += (rect.width - r.width) * pivot.x;
    } else {
        r.height = rect.width / aspect;
        r.y += (rect.height - r.height) * pivot.y;
    }
    return r;
}

void Image::OnPopulateMesh(UiMesh& mesh, const Rect& rect, float) {
    // The white texture with full UVs remains for an absent or missing sprite, so the colour alone
    // shows.
    UiTextureId texture = kWhiteTexture;
    Rect uv(0, 0, 1, 1);
    if (_sprite && !_sprite->IsMissing()) {
        if (UiSystem* ui = UiSystem::TryCurrent()) texture = ui->Textures().Find(_sprite->texture);
        uv = _sprite->UvRect();
    }
    mesh.SetTexture(texture);
    switch (_type) {
        case ImageType::Sliced:
            // Without borders there is nothing to slice. Both branches take the full rectangle, so
            // the aspect setting has no effect on sliced images.
            if (_sprite && _sprite->HasBorder()) {
                AddSliced(mesh, rect, uv);
            } else {
                AddSimple(mesh, rect, uv);
            }
            break;
        case ImageType::Filled:
            AddFilled(mesh, DrawRect(rect), uv);
            break;
        case ImageType::Simple:
        default:
            AddSimple(mesh, DrawRect(rect), uv);
            break;
    }
}

void Image::AddSimple(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
    mesh.AddQuad(rect, uv, GetColor());
}

void Image::AddSliced(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
    // Requires a sprite; OnPopulateMesh checks that before calling.
    const Sprite& sprite = *_sprite;
    const float ppu = PixelsPerUnit() * _pixelsPerUnitMultiplier;
    Vector4 border = sprite.border / ppu;  // left, bottom, right, top in canvas units
    // Borders wider than the rectangle shrink together.
    if (border.x + border.z > rect.width && border.x + border.z > 0) {
        // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which leaves a middle
        // column of no width.
        const float f = rect.width / (border.x + border.z);
        border.x *= f;
        border.z *= f;
    }
    if (border.y + border.w > rect.height && border.y + border.w > 0) {
        const float f = rect.height / (border.y + border.w);
        border.y *= f;
        border.w *= f;
    }
    const float xs[4] = {rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w, rect.YMax()};
    const float sw = sprite.rect.width > 0 ? sprite.rect.width : 1;
    const float sh = sprite.rect.height > 0 ? sprite.rect.height : 1;
    // UV cuts use the sprite's own border pixels, not the shrunk ones, so a squeezed border still
    // shows its whole artwork. A border of 8 in a sprite 32 wide cuts at a quarter.
    const float us[4] = {uv.XMin(), uv.XMin() + uv.width * sprite.border.x / sw,
                         uv.XMax() - uv.width * sprite.border.z / sw, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + uv.height * sprite.border.y / sh,
                         uv.YMax() - uv.height * sprite.border.w / sh, uv.YMax()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !_fillCenter) continue;
            // Empty parts, such as the middle between shrunk borders, add no quad.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            mesh.AddQuad(Rect(xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]),
                         Rect(us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]), GetColor());
        }
    }
}

void Image::AddFilled(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
    const float amount = _fillAmount;
    if (amount <= 0) return;
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        const bool horizontal = _fillMethod == FillMethod::Horizontal;
        Rect r = rect;
        Rect u = uv;
        if (horizontal) {
            // Rectangle and UVs are cut by the same fraction, so the sprite is cropped rather than
            // squeezed. At 0.25 a width of 200 becomes 50, moved to the right edge for origin 1.
            r.width *= amount;
            u.width *= amount;
            if (_fillOrigin == 1) {
                r.x = rect.XMax() - r.width;
                u.x = uv.XMax() - u.width;
            }
        } else {
            r.height *= amount;
            u.height *= amount;
            if (_fillOrigin == 1) {
                r.y = rect.YMax() - r.height;
                u.y = uv.YMax() - u.height;
            }
        }
        mesh.AddQuad(r, u, GetColor());
        return;
    }
    // At a full turn the start and end rays coincide, and one quad covers the same area.
    if (amount >= 1 && _fillMethod == FillMethod::Radial360) {
        mesh.AddQuad(rect, uv, GetColor());
        return;
    }

    // A sector about a centre: the centre, where the start ray leaves the rectangle, the corners
    // the sweep passes, and where the end ray leaves it.
    const int origin = std::clamp(_fillOrigin, 0, 3);
    Vector2 center;
    float start;
    float sweep;
    const float sign = _fillClockwise ? -1.0f : 1.0f;
    if (_fillMethod == FillMethod::Radial90) {
        const Vector2 corners[4] = {{rect.XMin(), rect.YMin()},
                                    {rect.XMin(), rect.YMax()},
                                    {rect.XMax(), rect.YMax()},
                                    {rect.XMax(), rect.YMin()}};
        // Angles pointing from each corner into the rectangle; the sweep starts 45 degrees to one
        // side, along an edge. Bottom-left clockwise starts at 45 + 45 = 90, up the left edge, and
        // a full fill ends at 0, along the bottom.
        const float inward[4] = {45, -45, -135, 135};
        center = corners[origin];
        start = inward[origin] - sign * 45;
        sweep = sign * 90 * amount;
    } else if (_fillMethod == FillMethod::Radial180) {
        const Vector2 middles[4] = {{rect.Center().x, rect.YMin()},
                                    {rect.XMin(), rect.Center().y},
                                    {rect.Center().x, rect.YMax()},
                                    {rect.XMax(), rect.Center().y}};
        // The same idea from an edge's middle, 90 degrees to either side: bottom clockwise runs
        // from 180 down to 0.
        const float inward[4] = {90, 0, -90, 180};
        center = middles[origin];
        start = inward[origin] - sign * 90;
        sweep = sign * 180 * amount;
    } else {
        const float starts[4] = {-90, 0, 90, 180};
        center = rect.Center();
        start = starts[origin];
        sweep = sign * 360 * amount;
    }

    struct Point {
        float along;
        Vector2 position;
    };
    Point points[4];
    int count = 0;
    const Vector2 corners[4] = {{rect.XMin(), rect.YMin()},
                                {rect.XMin(), rect.YMax()},
                                {rect.XMax(), rect.YMax()},
                                {rect.XMax(), rect.YMin()}};
    const float extent = std::abs(sweep);
    for (const Vector2& corner : corners) {
        const Vector2 d = corner - center;
        // For Radial90 the centre is itself a corner and has no direction from there.
        if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
        // Degrees from the start ray in the direction of the sweep, wrapped to 0..360. With the
        // start at 180 going clockwise, a corner at 135 lies 45 along.
        float along = (std::atan2(d.y, d.x) * kRadToDeg - start) * (sweep < 0 ? -1.0f : 1.0f);
        along = std::fmod(along, 360.0f);
        if (along < 0) along += 360.0f;
        // Corners on the start or end ray are left out, as ExitPoint supplies those points
        // already.
        if (along > 1e-3f && along < extent - 1e-3f) points[count++] = {along, corner};
    }
    // Insertion sort into sweep order; out of order, the fan's outline would cross itself.
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && points[j].along < points[j - 1].along; --j)
            std::swap(points[j], points[j - 1]);
    }

    // Centre, two ray ends and at most four corners make seven points, within the eight reserved.
    Vector2 polygon[8];
    Vector2 uvs[8];
    std::uint32_t n = 0;
    polygon[n++] = center;
    polygon[n++] = ExitPoint(center, Direction(start), rect);
    for (int i = 0; i < count; ++i) polygon[n++] = points[i].position;
    polygon[n++] = ExitPoint(center, Direction(start + sweep), rect);
    // UVs come from the full rectangle, so the sector uncovers the sprite in place.
    for (std::uint32_t i = 0; i < n; ++i) uvs[i] = MapToUv(polygon[i], rect, uv);
    mesh.AddFan(polygon, uvs, n, GetColor());
}

}  // namespace engine
