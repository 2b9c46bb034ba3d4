#pragma once

namespace engine {

// The layout system (LayoutRebuilder.h) runs in two passes per axis, horizontal first: it asks every
// layout element of a layout root's subtree for its sizes, children before parents
// (CalculateLayoutInput*), then lets every layout controller set the rectangles it drives, parents
// before children (SetLayout*).

// Something with a minimum, preferred and flexible size along each axis. Negative values mean "not
// set". Among the elements on one object, those of the highest LayoutPriority decide.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

// Sets rectangles: its children's (a layout group) or its own (a self controller).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {};

// A controller of its own rectangle; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups leave out when IgnoreLayout is true.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
