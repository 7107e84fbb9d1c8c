/*
 * Forwards static preference calls to the store the atomic pointer holds at that moment, or to an
 * in-memory one when it holds none. Getters go through Reader and setters through Writer, which
 * choose alike, so a fallback write is found by later fallback reads.
 */
#include "engine/store/Prefs.h"

#include <atomic>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::atomic<PreferenceStore*> installed{nullptr};
std::atomic<bool> memoryWriteWarned{false};

// Holds writes made while no store is installed.
PreferenceStore& MemoryStore() {
  // Built on first use and kept until exit, so its values show again after a later
  // Install(nullptr).
  static PreferenceStore store;
  return store;
}

}  // namespace

void Prefs::Install(PreferenceStore* store) {
  installed.store(store);
  // Rearms the warning for the next time no store is installed.
  memoryWriteWarned.store(false);
}

PreferenceStore* Prefs::Installed() {
  return installed.load();
}

PreferenceStore& Prefs::Reader() {
  // Loaded once, so the pointer tested is the one used even if Install runs meanwhile.
  PreferenceStore* store = installed.load();
  return store ? *store : MemoryStore();
}

PreferenceStore& Prefs::Writer() {
  PreferenceStore* store = installed.load();
  if (store) return *store;
  // The exchange lets just one of several racing threads log.
  if (!memoryWriteWarned.exchange(true)) {
    Log::Warning("Prefs: no preference store installed; writes are kept in memory only");
  }
  return MemoryStore();
}

int Prefs::GetInt(std::string_view key, int fallback) {
  return Reader().GetInt(key, fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
  Writer().SetInt(key, value);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  return Reader().GetFloat(key, fallback);
}

void Prefs::SetFloat(std::string_view key, float value) {
  Writer().SetFloat(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Reader().GetString(key, fallback);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Writer().SetString(key, value);
}

bool Prefs::Checkpoint() {
  PreferenceStore* store = installed.load();
  return store ? store->Checkpoint() : true;
}

}  // namespace engine
