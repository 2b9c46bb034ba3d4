#pragma once

#include "engine/di/Container.h"

namespace engine {

// Objects the container does not make (scene components, objects built by hand) receive their services
// through one method named Inject, whose parameters take the kinds of TypeList.h:
//
//   class PreviewSkin : public engine::Component, public engine::Injectable<PreviewSkin> {
//   public:
//       void Inject(PlayerMeta& player, engine::Container& resolver);
//   };
//
// Deriving from Injectable<Self> lets the container find the method when it only knows the object as a
// component (injection of a hierarchy, instantiate-with-injection). A derived class that declares its own
// Inject overrides InjectFrom the same way: `void InjectFrom(engine::Container& c) override {
// engine::detail::InjectMethod(*this, c); }`; its Inject calls the base's when both are needed.
class IInjectable {
public:
    virtual void InjectFrom(Container& resolver) = 0;

protected:
    ~IInjectable() = default;
};

template <class Self>
class Injectable : public IInjectable {
public:
    void InjectFrom(Container& resolver) override {
        detail::InjectMethod(static_cast<Self&>(*this), resolver);
    }

protected:
    ~Injectable() = default;
};

}  // namespace engine
