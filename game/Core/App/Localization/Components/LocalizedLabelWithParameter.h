#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Core/App/Localization/Components/LocalizedLabel.h"

namespace game {

// A label whose localised text is a format with one value, `_parameter` as {0}. A text that is no
// valid format for it is shown unformatted (with a warning).
class LocalizedLabelWithParameter final : public LocalizedLabel {
public:
    static constexpr std::string_view TypeName = "LocalizedLabelWithParameter";

    const std::string& Parameter() const { return _parameter; }
    // The number as FormatExtensions::Prettify writes it, then relocalises.
    void SetParameter(float number);
    void SetParameter(std::int32_t number);
    void SetParameter(std::int64_t number);
    // The text as it is, then relocalises.
    void SetParameter(std::string_view text);

    void Localize() override;

    template <class V>
    void Visit(V& v) {
        LocalizedLabel::Visit(v);
        v("_parameter", _parameter);
    }

private:
    std::string _parameter;
};

}  // namespace game
