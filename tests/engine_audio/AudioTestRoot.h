/*
 * Gives each audio test its own directory of small generated clips and points the resource lookup
 * at it, then puts the former root back. The root and the clip cache are shared by the whole
 * process, so both are switched together on the way in and on the way out.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "WavWriter.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

namespace engine::testing {

/// A temporary resource root holding the clips the audio tests play; installed as the root
/// for the test's lifetime.
class AudioTestRoot {
 public:
  AudioTestRoot() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pepperloft-audio-XXXXXX").string();
    // mkdtemp fills in the X's in place. On failure `root_` stays empty, and the destructor then
    // removes nothing.
    if (!mkdtemp(pattern.data())) return;
    root_ = pattern;
    std::filesystem::create_directories(root_ / "Sounds");
    std::filesystem::create_directories(root_ / "Music");
    // Lengths are frames / sampleRate: Half 0.5 s, Short 0.1 s, Long 5 s, Loop 0.4 s, Theme 10 s,
    // Other 12 s.
    WriteWav(Path("Sounds/Half.wav"), {.sampleRate = 22050, .channels = 1, .frames = 11025});
    WriteWav(Path("Sounds/Short.wav"), {.sampleRate = 44100, .channels = 1, .frames = 4410});
    WriteWav(Path("Sounds/Long.wav"), {.sampleRate = 22050, .channels = 1, .frames = 110250});
    WriteWav(Path("Music/Loop.wav"), {.sampleRate = 44100, .channels = 2, .frames = 17640});
    // Long enough to be streamed, as every music loop is.
    WriteWav(Path("Music/Theme.wav"), {.sampleRate = 8000, .channels = 1, .frames = 80000});
    WriteWav(Path("Music/Other.wav"), {.sampleRate = 8000, .channels = 1, .frames = 96000});
    std::ofstream(Path("Sounds/Broken.wav"), std::ios::binary) << "RIFF-not-really";
    std::filesystem::copy_file(std::string(AUDIO_FIXTURE_DIR) + "/tone.ogg",
                               root_ / "Sounds/Tone.ogg");
    previousRoot_ = Resources::Root();
    Resources::SetRoot(root_);
    // Drops clips cached under the same names from the former root.
    AudioClip::ClearCache();
  }
  ~AudioTestRoot() {
    AudioClip::ClearCache();
    Resources::SetRoot(previousRoot_);
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing a filesystem_error out of
    // the destructor.
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  // A copy would restore the root and delete the directory a second time.
  AudioTestRoot(const AudioTestRoot&) = delete;
  AudioTestRoot& operator=(const AudioTestRoot&) = delete;

  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

 private:
  std::filesystem::path root_;
  std::filesystem::path previousRoot_;
};

}  // namespace engine::testing
