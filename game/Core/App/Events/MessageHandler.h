#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "game/Core/App/Events/IMessage.h"

namespace game {

// A callback of the own bus taking one message of type T: a function on an object, or a free function.
// Two handlers are equal when they call the same function on the same object, so the handler that
// subscribed can be named again to find its subscription. A small value: copying never allocates.
//
//   auto handler = MessageHandler<LocalizationChanged>::Bind<&LocalizedLabel::OnLanguageChanged>(label);
//   auto free = MessageHandler<LocalizationChanged>::Bind<&OnLanguage>();
//   auto lambda = MessageHandler<LocalizationChanged>::From([&](const LocalizationChanged&) { ... });
//
// A bound object must outlive the subscriptions of its handlers.
template <class T>
class MessageHandler {
    static_assert(std::is_base_of_v<IMessage, T>, "Messages of the own bus implement IMessage");

public:
    // `Method` (a member function taking the message) called on `target`; a virtual method dispatches
    // to the override of target's run-time class.
    template <auto Method, class C>
    static MessageHandler Bind(C& target) {
        static_assert(std::is_invocable_v<decltype(Method), C&, const T&>, "Method takes the message");
        return MessageHandler(const_cast<void*>(static_cast<const void*>(std::addressof(target))),
                              &CallMember<C, Method>, nullptr);
    }

    // `Function`, a free function taking the message.
    template <auto Function>
    static MessageHandler Bind() {
        static_assert(std::is_invocable_v<decltype(Function), const T&>, "Function takes the message");
        return MessageHandler(nullptr, &CallFree<Function>, nullptr);
    }

    // A callable object (a lambda) that the handler and its copies keep alive; only those copies are
    // equal to it. Allocates once, here.
    template <class F>
    requires(std::invocable<F&, const T&> &&
             !std::is_same_v<std::decay_t<F>, MessageHandler>) static MessageHandler From(F&& callable) {
        using Callable = std::decay_t<F>;
        auto owned = std::make_shared<Callable>(std::forward<F>(callable));
        void* target = owned.get();
        return MessageHandler(target, &CallCallable<Callable>, std::move(owned));
    }

    void Invoke(const T& value) const { _invoke(_target, value); }
    void operator()(const T& value) const { _invoke(_target, value); }

    friend bool operator==(const MessageHandler& a, const MessageHandler& b) {
        return a._target == b._target && a._invoke == b._invoke;
    }

private:
    using Thunk = void (*)(void* target, const T& value);

    MessageHandler(void* target, Thunk invoke, std::shared_ptr<void> owned)
        : _target(target), _invoke(invoke), _owned(std::move(owned)) {}

    template <class C, auto Method>
    static void CallMember(void* target, const T& value) {
        (static_cast<C*>(target)->*Method)(value);
    }
    template <class F>
    static void CallCallable(void* target, const T& value) {
        (*static_cast<F*>(target))(value);
    }
    template <auto Function>
    static void CallFree(void*, const T& value) {
        Function(value);
    }

    void* _target;
    Thunk _invoke;
    std::shared_ptr<void> _owned;
};

}  // namespace game
