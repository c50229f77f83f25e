#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "forms/core/declared_routine.h"
#include "forms/posix/executable_folder.h"

namespace forms {
namespace {

// The library's file: the one beside the executable first, as the program
// ships it, then wherever the system's loader looks.
void* openLibrary(std::string_view library) {
  const std::string file = "lib" + std::string(library) + ".so";
  const std::filesystem::path beside = posix::executableFolder() / file;
  std::error_code error;
  const std::string path = std::filesystem::exists(beside, error) ? beside.string() : file;
  return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

// A library once loaded stays loaded: the routines bound from it are kept
// until the program ends.
RoutineLookup findSystemRoutine(std::string_view library, std::string_view routine) {
  void* handle = openLibrary(library);
  if (handle == nullptr) return {nullptr, dlerror()};
  dlerror();
  void* address = dlsym(handle, std::string(routine).c_str());
  if (address == nullptr) {
    const char* failure = dlerror();
    return {nullptr, failure != nullptr ? failure : "no routine of that name"};
  }
  return {address, {}};
}

}  // namespace forms
