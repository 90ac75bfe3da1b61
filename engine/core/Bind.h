#pragma once
// Binds a callable to an object by handle, for callbacks that may outlive it (tween steps, delayed calls):
//
//   Tweens::DelayedCall(0.2f, kl::Bind(cover, &LoadingView::Hide));
//
// The result calls fn with the owner (a member function of T or a callable taking T& first) while the owner lives;
// once it is destroyed the call does nothing and answers a value-initialised result.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace kl {

template <class T, class F>
auto Bind(T* owner, F fn) {
    return [owner = Handle<T>(owner), fn = std::move(fn)](auto&&... args) {
        using R = std::invoke_result_t<const F&, T&, decltype(args)...>;
        if (T* o = owner.Get()) return std::invoke(fn, *o, std::forward<decltype(args)>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    };
}

}  // namespace kl
