#pragma once
// The C++20 library pieces that the browser build's standard library (an
// older libc++) lacks, under their standard names, so that code includes
// this one header and uses std:: as everywhere else:
// - <coroutine>: that library has only <experimental/coroutine>; its names
//   are brought into std. The compiler calls that form deprecated, with a
//   warning at every coroutine: the warning is off from here on in such
//   builds only, where no other form exists.
// - std::bit_cast: from the compiler's built-in.
// With a complete library this header only includes the standard ones.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#include <bit>
#ifndef __cpp_lib_bit_cast
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From))
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
