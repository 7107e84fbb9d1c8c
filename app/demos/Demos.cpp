#include "app/demos/Demos.h"

#include "app/demos/EngineDemo.h"

namespace app {

namespace {
struct DemoEntry {
  std::string_view name;
  void (*build)(DemoContext&);
};

// One line per demo scene; each lives in its own file of this folder.
constexpr DemoEntry kDemos[] = {
    {"engine", BuildEngineDemo},
};
}  // namespace

bool BuildDemo(std::string_view name, DemoContext& context) {
  for (const DemoEntry& demo : kDemos) {
    if (demo.name == name) {
      demo.build(context);
      return true;
    }
  }
  return false;
}

std::string DemoNames() {
  std::string names;
  for (const DemoEntry& demo : kDemos) {
    if (!names.empty()) names += ", ";
    names += demo.name;
  }
  return names;
}

}  // namespace app
