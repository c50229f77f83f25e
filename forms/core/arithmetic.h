#pragma once

#include <cfenv>
#include <functional>
#include <utility>

#include "forms/core/twips.h"

namespace forms {

// A handler's float arithmetic that overflows, is invalid or divides by zero
// is the run time's error. The handlers do plain float maths, so the
// floating-point flags tell; they are cleared when an event is dispatched.
void clearArithmeticFaults();
void requireSoundArithmetic();

// A length handed to the run time: sound arithmetic behind it, and a value
// a window can hold.
void requireValidLength(Twips value);

// Code outside the run time (GTK, WebKit, the system's libraries) may leave
// flags of its own; they are not the handler's.
class ForeignCall {
 public:
  ForeignCall() { fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
  ~ForeignCall() { fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
  ForeignCall(const ForeignCall&) = delete;
  ForeignCall& operator=(const ForeignCall&) = delete;

 private:
  fexcept_t saved_;
};

// The one way out of the run time, to a back-end or a system routine.
template <class Callable, class... Args>
decltype(auto) callForeign(Callable&& callable, Args&&... args) {
  ForeignCall guard;
  return std::invoke(std::forward<Callable>(callable), std::forward<Args>(args)...);
}

}  // namespace forms
