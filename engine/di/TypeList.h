#pragma once

namespace engine {

// A list of types. A class declares, once, inside the class, what the container needs to know of it:
//
//   class SavesManager : public ISavesManager, public engine::IStartEntry {
//   public:
//       using Interfaces = engine::TypeList<ISavesManager>;
//       using Dependencies = engine::TypeList<LocalSaveProvider&, std::vector<IStateWrapper*>>;
//       SavesManager(LocalSaveProvider& saves, std::vector<IStateWrapper*> states);
//   };
//
// `Interfaces`: the types a registration exposed "as interfaces" answers for (bases of the class; checked
// at compile time). Entry-point interfaces (EntryPoints.h) and engine::IDisposable need not be listed:
// the container sees them by inheritance. A derived class inherits its base's list; one that adds
// interfaces nests it: `using Interfaces = engine::TypeList<Base::Interfaces, IMore>;`.
//
// `Dependencies`: the constructor's parameters, in order (the constructor must accept them; checked at
// compile time). Each is one of
//   I&                   required: resolved, an error names I and this class when it is missing;
//   I*                   optional: null when nothing is registered for I;
//   std::vector<I*>      every registration of I, the parents' first (also as const&);
//   engine::Container&   the resolver of the scope that creates the object (for lazy handles).
// A class without `Dependencies` is default-constructed. Scene components and objects built outside the
// container receive theirs through one `Inject(...)` method taking the same kinds (Injectable.h).
template <class... Ts>
struct TypeList {};

namespace detail {

template <class Out, class... In>
struct FlattenImpl;

template <class... Out>
struct FlattenImpl<TypeList<Out...>> {
    using Type = TypeList<Out...>;
};

template <class... Out, class... Nested, class... Rest>
struct FlattenImpl<TypeList<Out...>, TypeList<Nested...>, Rest...>
    : FlattenImpl<TypeList<Out...>, Nested..., Rest...> {};

template <class... Out, class First, class... Rest>
struct FlattenImpl<TypeList<Out...>, First, Rest...> : FlattenImpl<TypeList<Out..., First>, Rest...> {};

template <class List>
struct Flatten;

template <class... Ts>
struct Flatten<TypeList<Ts...>> : FlattenImpl<TypeList<>, Ts...> {};

// T::Interfaces flattened, or an empty list.
template <class T>
struct InterfacesOf {
    using Type = TypeList<>;
};
template <class T>
requires requires {
    typename T::Interfaces;
}
struct InterfacesOf<T> {
    using Type = typename Flatten<typename T::Interfaces>::Type;
};

}  // namespace detail
}  // namespace engine
