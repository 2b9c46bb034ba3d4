#pragma once

#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a whole texture (an image asset or a render target, by name) over its rectangle, through a
// uv rectangle.
class RawImage : public Graphic {
public:
    static constexpr std::string_view TypeName = "RawImage";

    const std::string& Texture() const { return _texture; }
    void SetTexture(std::string name);
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv);

    template <class V>
    void Visit(V& v) {
        Graphic::Visit(v);
        v("texture", _texture);
        v("uvX", _uvRect.x);
        v("uvY", _uvRect.y);
        v("uvWidth", _uvRect.width);
        v("uvHeight", _uvRect.height);
    }

protected:
    void OnPopulateMesh(UiMesh& mesh, const Rect& rect, float scaleFactor) override;

private:
    std::string _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
