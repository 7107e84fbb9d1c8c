#pragma once

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace engine {

/// A library opened while the program runs rather than linked to it: its functions are looked
/// up by name into a table, and the first one missing is remembered.
class RuntimeLibrary {
 public:
  /// Opens `name`; on failure the handle is null and `error()` says why.
  explicit RuntimeLibrary(const char* name)
      : name_(name), handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_) return;
    const char* why = dlerror();
    error_ = why ? why : std::string(name) + " cannot be loaded";
  }

  bool opened() const { return handle_ != nullptr; }
  /// Why the library could not be used: not opened, or the first function it lacks.
  const std::string& error() const { return error_; }

  /// Sets `function` to the library's function `symbol` (null when it has none).
  template <class Function>
  void operator()(const char* symbol, Function& function) {
    function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, symbol)) : nullptr;
    if (!function && error_.empty()) error_ = std::string(name_) + " has no " + symbol;
  }

 private:
  const char* name_;
  void* handle_;  // kept open for the rest of the run, as a linked library would be
  std::string error_;
};

/// A function table filled once per run by `load` (from any thread): the table, or null with
/// `error` set when the library could not be used.
template <class Table>
struct LoadedTable {
  Table table;
  std::string error;
  bool ok = false;
};

template <class Table>
const Table* LoadOnce(LoadedTable<Table> (*load)(), std::string& error) {
  static std::once_flag once;
  static LoadedTable<Table> loaded;
  std::call_once(once, [load] { loaded = load(); });
  if (!loaded.ok) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.table;
}

}  // namespace engine
