/*
 * Keeps one program-wide list of named builders and runs one on request to make an inactive, named
 * instance. Lookups scan the list by name, and its order is the order of registration.
 */
#include "engine/pool/Templates.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
struct Entry {
  std::string name;
  Templates::Builder builder;
};

// Built on first use, so a static initializer elsewhere can register a template before this file's
// own statics would exist.
std::vector<Entry>& Registry() {
  static std::vector<Entry> registry;
  return registry;
}

Entry* FindEntry(std::string_view name) {
  auto& registry = Registry();
  auto it = std::find_if(registry.begin(), registry.end(),
                         [&](const Entry& e) { return e.name == name; });
  return it == registry.end() ? nullptr : &*it;
}
}  // namespace

void Templates::Register(std::string name, Builder builder) {
  if (Entry* existing = FindEntry(name)) {
    // Replaces the builder in place, so the name keeps its position in Names() and never appears
    // twice.
    existing->builder = std::move(builder);
    return;
  }
  Registry().push_back(Entry{std::move(name), std::move(builder)});
}

bool Templates::Has(std::string_view name) {
  return FindEntry(name) != nullptr;
}

GameObject* Templates::Instantiate(Scene& scene, std::string_view name) {
  Entry* entry = FindEntry(name);
  if (!entry) {
    Log::Warning("No object template named '" + std::string(name) + "'.");
    return nullptr;
  }
  GameObject& object = entry->builder(scene);
  // Enforces the inactive result even when a builder returns its object active.
  if (object.activeSelf()) object.SetActive(false);
  object.SetName(entry->name);
  return &object;
}

std::vector<std::string> Templates::Names() {
  std::vector<std::string> names;
  for (const Entry& e : Registry()) names.push_back(e.name);
  return names;
}

void Templates::Clear() {
  Registry().clear();
}

}  // namespace engine
