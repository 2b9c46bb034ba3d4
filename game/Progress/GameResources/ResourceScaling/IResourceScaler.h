#pragma once

namespace game {

class GameResourceBase;

// Multiplies an amount of one resource class in place; its inputs are read when it scales.
class IResourceScaler {
public:
    virtual ~IResourceScaler() = default;
    virtual void Scale(double& count) = 0;
};

// The base of the scalers of one resource class; the factory finds them by that class.
template <class TResource>
class GenericResourceScalerBase : public IResourceScaler {};

// A scaler of a reward-only resource, which also replaces that resource by the one it is paid in.
class IReferencedResourceScaler : public IResourceScaler {
public:
    virtual void ChangeResource(const GameResourceBase*& resource) = 0;
};

// A referenced scaler of the scaled resource TResource: the amount is paid in its BaseResource.
template <class TResource>
class ReferencedResScalerBase : public IReferencedResourceScaler {
public:
    explicit ReferencedResScalerBase(const TResource& scalerData) : _scalerData(scalerData) {}
    void ChangeResource(const GameResourceBase*& resource) override {
        resource = _scalerData.BaseResource.Get();
    }

protected:
    const TResource& _scalerData;
};

}  // namespace game
