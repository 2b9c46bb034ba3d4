/*
 * Holds layout sizes as plain fields and reports them through the ILayoutElement getters, without
 * measuring anything. The setters go through Set, which stores a value and queues a rebuild only
 * when it differs from the old one. Visit hands the fields over directly, so a value written that
 * way queues nothing by itself.
 */
#pragma once

#include <string_view>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Sizes set by hand for the layout groups above: each of the six values overrides what other
// elements of the object report (at its higher priority) when it is 0 or more; -1 leaves it to them.
// With IgnoreLayout, the groups leave the object out altogether.
class LayoutElement : public UiBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    static constexpr std::string_view TypeName = "LayoutElement";

    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { Set(_ignoreLayout, value); }
    void SetMinWidth(float value) { Set(_minWidth, value); }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    void SetLayoutPriority(int value) { Set(_layoutPriority, value); }

    // Nothing to compute in either pass: the getters return the stored fields as they are.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _layoutPriority; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("ignoreLayout", _ignoreLayout);
        v("minWidth", _minWidth);
        v("minHeight", _minHeight);
        v("preferredWidth", _preferredWidth);
        v("preferredHeight", _preferredHeight);
        v("flexibleWidth", _flexibleWidth);
        v("flexibleHeight", _flexibleHeight);
        v("layoutPriority", _layoutPriority);
    }

private:
    // T is deduced from both arguments, so the field and the value must have exactly the same
    // type.
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    // Above the 0 that LayoutGroup reports, so on an object with both, a value set here wins even
    // when smaller: a minimum width of 50 beats the group's 200.
    int _layoutPriority = 1;
};

}  // namespace engine
