/*
 * Binds the libcurl entry points by name at run time and starts the library. A step that fails
 * records its reason and returns before ok is set, so a table is marked good only when fully bound
 * and initialised.
 */
#include "services/CurlLibrary.h"

#include "engine/core/RuntimeLibrary.h"

namespace {

// The library's name as the system's loader knows it (the run-time name, no development link).
constexpr const char* kLibraryName = "libcurl.so.4";

engine::LoadedTable<CurlLibrary> Load() {
  engine::LoadedTable<CurlLibrary> loaded;
  engine::RuntimeLibrary library(kLibraryName);
  if (!library.opened()) {
    loaded.error = "no HTTP client (" + library.error() + ")";
    return loaded;
  }
  CURLcode (*globalInit)(long) = nullptr;
  CurlLibrary& c = loaded.table;
  library("curl_global_init", globalInit);
  library("curl_easy_init", c.easyInit);
  library("curl_easy_setopt", c.easySetopt);
  library("curl_easy_perform", c.easyPerform);
  library("curl_easy_getinfo", c.easyGetinfo);
  library("curl_easy_cleanup", c.easyCleanup);
  library("curl_easy_strerror", c.easyStrerror);
  // One check covers all the lookups above, and it must come before globalInit is called through
  // its pointer.
  if (!library.error().empty()) {
    loaded.error = library.error();
    return loaded;
  }
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    loaded.error = "the HTTP client did not start";
    return loaded;
  }
  loaded.ok = true;
  return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
  return engine::LoadOnce(&Load, error);
}
