/*
 * Keeps one shared list of the enabled renderers and a version number that grows with each change
 * to it. OnEnable appends and remembers the slot in enabledIndex_. OnDisable and the destructor
 * both leave through Unlist, which ignores a renderer that is not listed.
 */
#include "engine/render/Renderer.h"

namespace engine {

namespace {
uint64_t nextCreationIndex = 0;
uint64_t enabledVersion = 1;
std::vector<Renderer*>& EnabledList() {
  static std::vector<Renderer*> list;
  return list;
}
}  // namespace

Renderer::Renderer() : creationIndex_(nextCreationIndex++) {
  SetCallbacks(0);
}

Renderer::~Renderer() {
  Unlist();
}

void Renderer::SetSortingLayer(std::string_view name) {
  int id = SortingLayers::Define(name);
  sortingLayer = id >= 0 ? id : SortingLayers::kDefault;
}

const std::vector<Renderer*>& Renderer::Enabled() {
  return EnabledList();
}

uint64_t Renderer::EnabledVersion() {
  return enabledVersion;
}

void Renderer::OnEnable() {
  if (enabledIndex_ != kNotListed) return;
  auto& list = EnabledList();
  enabledIndex_ = list.size();
  list.push_back(this);
  ++enabledVersion;
}

void Renderer::OnDisable() {
  Unlist();
}

void Renderer::Unlist() {
  if (enabledIndex_ == kNotListed) return;
  // Swap-and-pop keeps enabling and disabling O(1); the draw list sorts anyway.
  auto& list = EnabledList();
  Renderer* last = list.back();
  list[enabledIndex_] = last;
  last->enabledIndex_ = enabledIndex_;
  list.pop_back();
  // Set last: when this renderer is itself the last entry, the swap above has just written its old
  // slot back.
  enabledIndex_ = kNotListed;
  ++enabledVersion;
}

}  // namespace engine
