#pragma once

#include <curl/curl.h>

#include <string>

/// libcurl, loaded when the first web source is fetched rather than with the program: it and
/// the two dozen libraries it brings (TLS, Kerberos, LDAP, SSH ...) cost every start thousands
/// of symbol bindings, though most runs fetch nothing. The entry points the fetch uses.
struct CurlLibrary {
  /// The library, loaded and initialised on the first call from any thread; null when it cannot
  /// be loaded, with `error` saying why.
  static const CurlLibrary* Get(std::string& error);

  CURL* (*easyInit)() = nullptr;
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyPerform)(CURL*) = nullptr;
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*easyCleanup)(CURL*) = nullptr;
  const char* (*easyStrerror)(CURLcode) = nullptr;
};
