/*
 * Turns hook calls into lines of text, so a test can compare a whole run with one list. Recorders
 * that share a journal interleave their lines in the order of the calls.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testing_support {

/// Writes "<label>.<Hook>" into a shared journal for every lifecycle hook it receives.
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string label, bool deactivateInAwake = false)
      : journal_(journal), label_(std::move(label)), deactivateInAwake_(deactivateInAwake) {}

  void Awake() override {
    Note("Awake");
    // Comes after the note, so the Awake line precedes whatever the deactivation sets off.
    if (deactivateInAwake_) gameObject().SetActive(false);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
  // Not owned: the vector must outlive the component, because OnDestroy still writes to it.
  std::vector<std::string>& journal_;
  std::string label_;
  bool deactivateInAwake_;
};

}  // namespace testing_support
