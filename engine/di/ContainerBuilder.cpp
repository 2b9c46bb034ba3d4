#include "engine/di/ContainerBuilder.h"

#include "engine/core/Exceptions.h"

namespace engine {

ContainerBuilder::~ContainerBuilder() {
    // Objects handed over with RegisterInstance(unique_ptr) belong to the builder until it builds.
    for (auto& r : _registrations) {
        if (!r->make && r->instance.destroy) r->instance.destroy(r->instance.object);
    }
}

void ContainerBuilder::RegisterErased(std::unique_ptr<detail::Registration> registration) {
    if (!registration || !registration->make || registration->type == nullptr)
        throw ArgumentNullException("RegisterErased was given an incomplete registration");
    _registrations.push_back(std::move(registration));
}

void ContainerBuilder::RegisterBuildCallback(std::function<void(Container&)> callback) {
    if (!callback) throw ArgumentNullException("RegisterBuildCallback was given no callback");
    _buildCallbacks.push_back(std::move(callback));
}

std::unique_ptr<Container> ContainerBuilder::Build() {
    if (_built) throw InvalidOperationException("A ContainerBuilder builds once");
    _built = true;
    std::unique_ptr<Container> container(new Container(_parent));
    container->_scope = _scope;
    container->Adopt(std::move(_registrations), std::move(_buildCallbacks));
    _registrations.clear();
    _buildCallbacks.clear();
    container->RunBuild();
    return container;
}

}  // namespace engine
