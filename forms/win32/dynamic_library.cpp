#include <windows.h>

#include <string>

#include "forms/core/declared_routine.h"
#include "forms/win32/system_message.h"

namespace forms {

// The system's loader finds the library by name (adding ".dll"), and keeps
// it loaded until the program ends, with the routines bound from it.
RoutineLookup findSystemRoutine(std::string_view library, std::string_view routine) {
  HMODULE module = LoadLibraryA(std::string(library).c_str());
  if (module == nullptr) return {nullptr, systemMessage(GetLastError())};
  FARPROC address = GetProcAddress(module, std::string(routine).c_str());
  if (address == nullptr) return {nullptr, systemMessage(GetLastError())};
  return {reinterpret_cast<void*>(address), {}};
}

}  // namespace forms
