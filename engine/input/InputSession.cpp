/*
 * Picks the source of a run's input and keeps it alive, together with the optional recorder. Open
 * wires a replay, code-driven input or the live devices into system_, which holds plain pointers
 * to objects this session owns. A replay outranks the others, both in Open and later in
 * DriveByCode.
 */
#include "engine/input/InputSession.h"

#include "engine/input/InputRecordingReader.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace engine {

std::unique_ptr<InputSession> InputSession::Open(const Settings& settings) {
  std::unique_ptr<InputSession> session(new InputSession());
  if (!settings.replayFile.empty()) {
    if (!session->OpenReplay(settings.replayFile)) return nullptr;
  } else if (settings.headless) {
    session->system_.SetSource(&session->virtual_);
  } else {
    session->system_.SetSource(&session->live());
  }
  // Comes after the replay on purpose: OpenReplay seeds Random first, and OpenRecording then puts
  // Random's current seed into the header.
  if (!settings.recordFile.empty() && !session->OpenRecording(settings.recordFile)) {
    return nullptr;
  }
  return session;
}

InputSession::~InputSession() {
  // The recorder writes its closing line into the file, so it goes first.
  recorder_.reset();
}

bool InputSession::OpenReplay(const std::string& path) {
  InputRecordingReader::Result result = InputRecordingReader::ReadFile(path);
  if (!result.ok()) {
    Log::Error("Cannot replay: " + result.error);
    return false;
  }
  Random::Seed(result.recording.seed);
  Log::Info("Replaying " + std::to_string(result.recording.frameCount) + " frames from '" + path +
            "'.");
  replay_ = std::make_unique<ReplayInput>(std::move(result.recording));
  system_.SetSource(replay_.get());
  return true;
}

bool InputSession::OpenRecording(const std::string& path) {
  // Binary mode keeps '\n' a single byte on every platform; an existing file is emptied.
  recordFile_.open(path, std::ios::binary | std::ios::trunc);
  if (!recordFile_) {
    Log::Error("Cannot record to '" + path + "': the file cannot be written.");
    return false;
  }
  recordPath_ = path;
  recorder_ = std::make_unique<InputRecordingWriter>(recordFile_, Random::CurrentSeed());
  system_.SetRecorder(recorder_.get());
  return true;
}

bool InputSession::FinishRecording() {
  if (!recorder_) return true;
  // May be called again: a second Finish does nothing and failed() stays set once it was. The
  // recorder stays attached but ignores later frames.
  recorder_->Finish();
  if (!recorder_->failed()) return true;
  Log::Error("Recording to '" + recordPath_ +
             "' failed: the file could not be written in full (disk full or over a size limit).");
  return false;
}

LiveInput& InputSession::live() {
  if (!live_) live_ = std::make_unique<LiveInput>();
  return *live_;
}

VirtualInput& InputSession::DriveByCode() {
  // In a replay the caller still gets a usable VirtualInput, but system_ does not sample it.
  if (!replay_) system_.SetSource(&virtual_);
  return virtual_;
}

std::optional<float> InputSession::NextFrameTime(float measured) const {
  if (!replay_) return measured;
  if (replay_->finished()) return std::nullopt;
  return replay_->nextFrameTime();
}

}  // namespace engine
