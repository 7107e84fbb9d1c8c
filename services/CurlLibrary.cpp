#include "services/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// The library's name as the system's loader knows it (the run-time name, no development link).
constexpr const char* kLibraryName = "libcurl.so.4";

struct Loaded {
  CurlLibrary library;
  std::string error;
  bool ok = false;
};

template <class Function>
bool Find(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (!function) error = std::string(kLibraryName) + " has no " + name;
  return function != nullptr;
}

Loaded Load() {
  Loaded loaded;
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    loaded.error = std::string("no HTTP client (") + (why ? why : kLibraryName) + ")";
    return loaded;
  }
  CURLcode (*globalInit)(long) = nullptr;
  CurlLibrary& c = loaded.library;
  loaded.ok = Find(handle, "curl_global_init", globalInit, loaded.error) &&
              Find(handle, "curl_easy_init", c.easyInit, loaded.error) &&
              Find(handle, "curl_easy_setopt", c.easySetopt, loaded.error) &&
              Find(handle, "curl_easy_perform", c.easyPerform, loaded.error) &&
              Find(handle, "curl_easy_getinfo", c.easyGetinfo, loaded.error) &&
              Find(handle, "curl_easy_cleanup", c.easyCleanup, loaded.error) &&
              Find(handle, "curl_easy_strerror", c.easyStrerror, loaded.error);
  if (loaded.ok && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    loaded.ok = false;
    loaded.error = "the HTTP client did not start";
  }
  // Kept loaded for the rest of the run, as a linked library would be.
  return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] { loaded = Load(); });
  if (!loaded.ok) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}
