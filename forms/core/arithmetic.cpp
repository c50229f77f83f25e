#include "forms/core/arithmetic.h"

#include "forms/core/runtime_error.h"

namespace forms {

void clearArithmeticFaults() { feclearexcept(FE_ALL_EXCEPT); }

void requireSoundArithmetic() {
  if (fetestexcept(FE_DIVBYZERO)) throw RuntimeError("Division by zero");
  if (fetestexcept(FE_OVERFLOW)) throw RuntimeError("Overflow");
  if (fetestexcept(FE_INVALID)) throw RuntimeError("Invalid procedure call or argument");
}

void requireValidLength(Twips value) {
  requireSoundArithmetic();
  // Beyond this a pixel count no longer fits the window system's coordinates.
  constexpr Twips kLargest = 32767.0f * kTwipsPerPixel;
  if (!(value >= -kLargest && value <= kLargest)) throw RuntimeError("Overflow");
}

}  // namespace forms
