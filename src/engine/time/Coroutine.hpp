#pragma once
// C++20 coroutines under one name: the web build's C++ library (LLVM 13's libc++) still keeps
// them in std::experimental, where the compiler finds them too.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
