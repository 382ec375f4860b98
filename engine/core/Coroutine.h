// engine/core/Coroutine.h — the coroutine names the engine uses, from wherever the standard
// library keeps them: <coroutine>, or <experimental/coroutine> on older libc++ (the browser
// build's). Sequences spell them through here, never through std directly.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
template <class Promise = void>
using handle = std::coroutine_handle<Promise>;
using suspend_never = std::suspend_never;
using suspend_always = std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
template <class Promise = void>
using handle = std::experimental::coroutine_handle<Promise>;
using suspend_never = std::experimental::suspend_never;
using suspend_always = std::experimental::suspend_always;
}  // namespace engine::coro
#endif
