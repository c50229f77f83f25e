#include <windows.h>

#include <string>

#include "forms/core/declared_routine.h"

namespace forms {
namespace {

std::string systemMessage(DWORD code) {
  char* text = nullptr;
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = length > 0 ? std::string(text, length) : "error " + std::to_string(code);
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
    message.pop_back();
  return message;
}

}  // namespace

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
