#pragma once

#include <string>
#include <string_view>

#include "forms/core/arithmetic.h"

namespace forms {

struct RoutineLookup {
  void* address = nullptr;  // null when not found
  std::string failure;      // why, when not found
};

// The platform's loader: a routine of a system library, the library named
// without folder or file extension, the routine by its name.
RoutineLookup findSystemRoutine(std::string_view library, std::string_view routine);

// Raises the run time's error for a routine that cannot be bound.
[[noreturn]] void failBinding(std::string_view library, std::string_view routine, const std::string& failure);

// The system libraries' calling convention: on 32-bit Windows the routine
// itself takes its arguments off the stack.
#if defined(_WIN32) && defined(__i386__)
#define FORMS_SYSTEM_CALL __stdcall
#else
#define FORMS_SYSTEM_CALL
#endif

template <class Signature>
class DeclaredRoutine;

// A system routine declared by its library and its name. Its address slot is
// empty until the first call binds it, and keeps the address from then on.
template <class Result, class... Args>
class DeclaredRoutine<Result(Args...)> {
 public:
  constexpr DeclaredRoutine(std::string_view library, std::string_view name) : library_(library), name_(name) {}

  Result operator()(Args... args) {
    if (address_ == nullptr) bind();
    return callForeign(address_, args...);
  }

  std::string_view library() const { return library_; }
  std::string_view name() const { return name_; }
  bool bound() const { return address_ != nullptr; }

 private:
  using Address = Result(FORMS_SYSTEM_CALL*)(Args...);

  void bind() {
    const RoutineLookup found = callForeign(findSystemRoutine, library_, name_);
    if (found.address == nullptr) failBinding(library_, name_, found.failure);
    address_ = reinterpret_cast<Address>(found.address);
  }

  std::string_view library_;
  std::string_view name_;
  Address address_ = nullptr;
};

}  // namespace forms
