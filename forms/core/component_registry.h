#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace forms {

// The component classes a back-end can make, by class name; each back-end
// makes its own kind of component.
template <class BackendComponent>
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<BackendComponent>()>;

  void add(std::string className, Factory factory) { factories_[std::move(className)] = std::move(factory); }

  // Null when no component of that class can be made.
  std::unique_ptr<BackendComponent> make(std::string_view className) const {
    const auto found = factories_.find(className);
    if (found == factories_.end()) return nullptr;
    return found->second();
  }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace forms
