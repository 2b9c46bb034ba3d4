#pragma once

// Included by Container.h after the Container class: resolution of constructor and Inject parameters.
// Including it first includes Container.h, whose include of this file is then skipped.

#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/TypeId.h"
#include "engine/di/TypeList.h"

namespace engine {
class IInjectable;
}

namespace engine::detail {

template <class>
inline constexpr bool kAlwaysFalse = false;

// While alive, resolutions are made on behalf of `requester`, so that their errors name it.
class InjectionFrame {
public:
    explicit InjectionFrame(std::string_view requester);
    ~InjectionFrame();
    InjectionFrame(const InjectionFrame&) = delete;
    InjectionFrame& operator=(const InjectionFrame&) = delete;
};

// How one declared dependency is obtained; `Stored` is what is handed to the constructor.
template <class A>
struct Argument {
    static_assert(kAlwaysFalse<A>,
                  "A dependency is I& (required), I* (optional), std::vector<I*> (every registration) or "
                  "engine::Container& (the resolver)");
};

template <class U>
struct Argument<U&> {
    using Stored = U&;
    static U& Get(Container& c) {
        if constexpr (std::is_same_v<std::remove_const_t<U>, Container>) {
            return c;
        } else {
            return c.Resolve<std::remove_const_t<U>>();
        }
    }
};

template <class U>
struct Argument<U*> {
    using Stored = U*;
    static U* Get(Container& c) { return c.TryResolve<std::remove_const_t<U>>(); }
};

template <class U>
struct Argument<std::vector<U*>> {
    using Stored = std::vector<U*>;
    static std::vector<U*> Get(Container& c) {
        auto all = c.ResolveAll<std::remove_const_t<U>>();
        if constexpr (std::is_const_v<U>) {
            return std::vector<U*>(all.begin(), all.end());
        } else {
            return all;
        }
    }
};

template <class U>
struct Argument<const std::vector<U*>&> : Argument<std::vector<U*>> {};

template <class T, class... A>
std::unique_ptr<T> ConstructWith(TypeList<A...>, Container& c) {
    static_assert(std::is_constructible_v<T, A...>,
                  "The constructor does not accept the parameters listed in the class's Dependencies");
    // Braced initialisation resolves the parameters left to right, so creation order is declaration order.
    std::tuple<typename Argument<A>::Stored...> args{Argument<A>::Get(c)...};
    return std::apply([](auto&&... a) { return std::make_unique<T>(std::forward<decltype(a)>(a)...); },
                      std::move(args));
}

template <class T>
std::unique_ptr<T> Construct(Container& c) {
    if constexpr (requires { typename T::Dependencies; }) {
        return ConstructWith<T>(typename Flatten<typename T::Dependencies>::Type{}, c);
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "A class the container makes declares `using Dependencies = engine::TypeList<...>;` "
                      "unless it is default-constructible");
        return std::make_unique<T>();
    }
}

template <class T>
concept HasInjectMethod = requires {
    &T::Inject;
};

template <class T, class C, class R, class... A>
void CallWithResolved(T& object, R (C::*method)(A...), Container& c) {
    std::tuple<typename Argument<A>::Stored...> args{Argument<A>::Get(c)...};
    std::apply([&](auto&&... a) { (object.*method)(std::forward<decltype(a)>(a)...); }, std::move(args));
}

// Calls object.Inject(...) with its parameters resolved from `c`.
template <class T>
void InjectMethod(T& object, Container& c) {
    static_assert(HasInjectMethod<T>, "An injected class declares one Inject(...) method (not overloaded)");
    InjectionFrame frame(TypeNameOf<T>());
    CallWithResolved(object, &T::Inject, c);
}

template <class T>
void InjectInto(T& object, Container& c) {
    if constexpr (std::is_base_of_v<IInjectable, T>) {
        object.InjectFrom(c);
    } else {
        InjectMethod(object, c);
    }
}

}  // namespace engine::detail

namespace engine {

template <class T>
void Container::Inject(T& object) {
    detail::InjectInto(object, *this);
}

}  // namespace engine
