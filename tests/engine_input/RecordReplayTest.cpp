/*
 * Checks that a run of input, written as text and read back, takes the engine through the same
 * frames again. One path plays ScriptFrame into an InputTestScene with a writer attached, parses
 * the text and compares what Input and Time report frame by frame. Another goes through
 * InputSession and a real file, and compares the float trace of a Wanderer, which depends on the
 * random seed as well. The remaining tests give the reader and the sessions hand-written text or
 * unusable paths. Input, Random and Log are reached through static calls, so the session tests
 * reset, reseed or clear them first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "InputTestScene.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecordingReader.h"
#include "engine/input/InputRecordingWriter.h"
#include "engine/input/InputSession.h"
#include "engine/input/ReplayInput.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::InputTestScene;
using testing::TempFolder;

// What the game could observe in one frame.
struct Observed {
  InputFrame frame;
  std::vector<Pointer> pointers;
  float unscaledDelta;
};

// Pointers are compared by index, so the same ones in another order count as different. Positions
// get no tolerance, because the text form has to give back the very same floats.
bool SamePointers(const std::vector<Pointer>& a, const std::vector<Pointer>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].id != b[i].id || a[i].position != b[i].position ||
        a[i].pressPosition != b[i].pressPosition || a[i].held != b[i].held ||
        a[i].pressed != b[i].pressed || a[i].released != b[i].released) {
      return false;
    }
  }
  return true;
}

// A varied run: held keys, taps, a re-press, two pointers with fractional positions, and
// frame times that change (one long stall gets clamped by the scene).
float ScriptFrame(int frame, VirtualInput& in) {
  if (frame == 3) in.Press(Key::Right);
  if (frame == 10) in.Tap(Key::Space);
  if (frame == 12) in.Press(Key::Space);
  if (frame == 20) in.Release(Key::Space);
  if (frame == 21) {
    // Right goes up and down within one frame, so it is held before and after; only the up and
    // down edges show that something happened.
    in.Release(Key::Right);
    in.Press(Key::Right);
    in.Press(Key::LeftControl);
  }
  if (frame == 25) in.PointerDown(1, {100.25f, 600.5f});
  if (frame == 26) in.PointerMove(1, {101.125f, 599.0f});
  if (frame == 27) in.PointerDown(2, {1180.0f, 640.75f});
  if (frame == 28) {
    in.PointerUp(2, {1181.0f, 641.0f});
    in.PointerDown(2, {1179.5f, 640.0f});
  }
  if (frame == 40) in.ReleaseAll();
  if (frame == 41) in.PointerUp(1, {99.0f, 601.0f});
  if (frame == 50) in.PointerUp(2, {1190.0f, 650.0f});
  if (frame == 30) return 0.5f;
  // Frames 44 to 47 each get a time of their own, from about 0.0167 to 0.0170 s, so a single frame
  // time for the whole recording would not be enough.
  if (frame >= 44 && frame < 48) return 0.0123f + frame * 1e-4f;
  return 1.0f / 60.0f;
}

constexpr int kScriptFrames = 60;

std::string RecordScript(std::vector<Observed>& observed) {
  std::ostringstream text;
  {
    // Nothing here closes the recording by a call. The text is read after this block, when the
    // writer is gone and the 'end' line that the reader demands must be there.
    InputTestScene scene;
    InputRecordingWriter writer(text, 4242);
    scene.system().SetRecorder(&writer);
    for (int frame = 1; frame <= kScriptFrames; ++frame) {
      scene.Frame(ScriptFrame(frame, scene.input()));
      observed.push_back({Input::frame(), Input::pointers(), Time::unscaledDeltaTime()});
    }
  }
  return text.str();
}

TEST(InputRecordReplay, ReplayGivesTheSameStateInEveryFrame) {
  std::vector<Observed> recorded;
  std::string text = RecordScript(recorded);

  InputRecordingReader::Result result = InputRecordingReader::Parse(text, "run.rec");
  ASSERT_TRUE(result.ok()) << result.error << "\n" << text;
  EXPECT_EQ(result.recording.seed, 4242u);
  EXPECT_EQ(result.recording.frameCount, static_cast<uint64_t>(kScriptFrames));

  // The move empties result.recording, so the seed and frame count are checked before it. The
  // replay is declared ahead of the scene that gets its address, and so outlives it.
  ReplayInput replay(std::move(result.recording));
  InputTestScene scene(&replay);
  std::vector<Observed> replayed;
  while (!replay.finished()) {
    // The frame time comes from the replay too. The 0.5 s stall of frame 30 therefore passes
    // through the scene's clamp again, as it did while recording.
    scene.Frame(replay.nextFrameTime());
    replayed.push_back({Input::frame(), Input::pointers(), Time::unscaledDeltaTime()});
  }
  // Stops the test on a different frame count, since the loop below indexes both vectors by the
  // length of one.
  ASSERT_EQ(replayed.size(), recorded.size());
  for (size_t i = 0; i < recorded.size(); ++i) {
    EXPECT_EQ(replayed[i].frame, recorded[i].frame) << "frame " << i + 1;
    EXPECT_TRUE(SamePointers(replayed[i].pointers, recorded[i].pointers)) << "frame " << i + 1;
    EXPECT_EQ(replayed[i].unscaledDelta, recorded[i].unscaledDelta) << "frame " << i + 1;
  }
}

TEST(InputRecordReplay, IdleFramesWriteNoLines) {
  std::ostringstream text;
  {
    InputTestScene scene;
    InputRecordingWriter writer(text, 1);
    scene.system().SetRecorder(&writer);
    for (int i = 0; i < 100; ++i) scene.Frame();
  }
  // Frame 1 is written although nothing is pressed, because the reader insists on a first frame
  // with a time. The other 99 idle frames show only in 'end 100'. The digits 0.016666668 read back
  // as the same float as 1/60.
  EXPECT_EQ(text.str(), "pepperloft-input 1\nseed 1\n1 dt=0.016666668\nend 100\n");
}

// A component standing in for game logic: it mixes input and randomness into a trace.
class Wanderer : public Component {
 public:
  explicit Wanderer(std::vector<float>& trace) : trace_(trace) {}
  void Update() override {
    if (Input::GetKey(Key::Right)) x_ += 3 * Time::deltaTime();
    // This extra random call happens only in frames where Space goes down, so a press lost in the
    // replay changes the order of random calls as well as this one term.
    if (Input::GetKeyDown(Key::Space)) x_ += Random::Range(-1.0f, 1.0f);
    for (const Pointer& p : Input::pointers()) x_ += p.position.x * 1e-3f;
    x_ += Random::Value() * 1e-2f;
    // x_ is a running sum, so a difference in one frame carries on into the later entries.
    trace_.push_back(x_);
  }

 private:
  std::vector<float>& trace_;
  float x_ = 0;
};

// Runs a session's frames with a scene holding a Wanderer; drives the script when asked.
std::vector<float> RunSession(InputSession& session, bool driveScript) {
  // Declared before the scene because the Wanderer inside it keeps a reference to this vector.
  std::vector<float> trace;
  Scene scene;
  Input::Reset();
  scene.AddSystem(session.system());
  scene.CreateObject("wanderer").AddComponent<Wanderer>(trace);
  // A recording stops after kScriptFrames frames. A replay has no bound here and ends when
  // NextFrameTime returns no value.
  for (int frame = 1; !driveScript || frame <= kScriptFrames; ++frame) {
    // Script input must be in place before NextFrameTime and the frame that uses it. In a replay
    // the measured 1/60 s is a mere filler: at frame 30 Right is held, so using it in place of the
    // recorded time would change the trace.
    float measured = driveScript ? ScriptFrame(frame, session.virtualInput()) : 1.0f / 60.0f;
    std::optional<float> dt = session.NextFrameTime(measured);
    if (!dt) break;
    scene.Frame(*dt);
  }
  return trace;
}

InputSession::Settings Recording(const std::string& path) {
  InputSession::Settings settings;
  settings.recordFile = path;
  settings.headless = true;
  return settings;
}

InputSession::Settings Replay(const std::string& path) {
  InputSession::Settings settings;
  settings.replayFile = path;
  settings.headless = true;
  return settings;
}

TEST(InputRecordReplay, SessionReplayReseedsAndReproducesTheRun) {
  TempFolder folder;
  const std::string path = folder.File("run.rec");
  // Seeded before the session opens, so that this is the seed the recording stores.
  Random::Seed(987654321);
  std::vector<float> original;
  {
    // The session lives in this block only, so it has let go of the file before the replay opens
    // the same path.
    auto session = InputSession::Open(Recording(path));
    ASSERT_NE(session, nullptr);
    original = RunSession(*session, true);
  }
  Random::Seed(1);  // a different seed: the replay must restore the recorded one
  auto replay = InputSession::Open(Replay(path));
  ASSERT_NE(replay, nullptr);
  EXPECT_EQ(Random::CurrentSeed(), 987654321u);
  std::vector<float> replayed = RunSession(*replay, false);
  EXPECT_EQ(replayed, original);
  EXPECT_EQ(replayed.size(), static_cast<size_t>(kScriptFrames));
}

TEST(InputRecordReplay, UnwritableRecordingAndMissingReplayAreReported) {
  Log::SetEchoToStderr(false);
  // Old messages go first, or Contains could be satisfied by an earlier test.
  Log::Clear();
  EXPECT_EQ(InputSession::Open(Recording("/nonexistent-dir/run.rec")), nullptr);
  EXPECT_TRUE(Log::Contains("/nonexistent-dir/run.rec"));
  EXPECT_EQ(InputSession::Open(Replay("/nonexistent-dir/old.rec")), nullptr);
  EXPECT_TRUE(Log::Contains("/nonexistent-dir/old.rec:1:"));
  // The checks above are EXPECTs, which carry on after a failure, so the echo is switched back on
  // for later tests even then.
  Log::SetEchoToStderr(true);
}

struct MalformedCase {
  const char* what;
  std::string text;
  // Counted from 1. For a file that stops too early it is the line after the last one present.
  int line;
  const char* message;
};

const std::string kHead = "pepperloft-input 1\nseed 5\n";

TEST(InputRecordReplay, MalformedFilesNameTheFileAndLine) {
  const std::vector<MalformedCase> cases = {
      {"empty file", "", 1, "header is incomplete"},
      {"not a recording", "hello world\n", 1, "not an input recording"},
      {"future version", "pepperloft-input 2\nseed 1\nend 0\n", 1, "unsupported recording version"},
      {"no seed", "pepperloft-input 1\n1 dt=0.1\nend 1\n", 2, "expected 'seed N'"},
      {"negative seed", "pepperloft-input 1\nseed -4\nend 0\n", 2, "expected 'seed N'"},
      {"header only", "pepperloft-input 1\n", 2, "header is incomplete"},
      {"truncated after frames", kHead + "1 dt=0.016\n5 held=Left\n", 5, "truncated"},
      {"truncated inside a line", kHead + "1 dt=0.016\n5 held=Le", 4, "unknown key 'Le'"},
      {"first frame is not 1", kHead + "2 dt=0.016\nend 2\n", 3, "must be frame 1"},
      {"first frame without dt", kHead + "1 held=Left\nend 1\n", 3, "frame time"},
      {"frames out of order", kHead + "1 dt=0.016\n9 held=Up\n4 held=-\nend 9\n", 5,
       "does not come after frame 9"},
      {"bad frame number", kHead + "1 dt=0.016\nx held=Up\nend 9\n", 4, "expected a frame number"},
      {"unknown field", kHead + "1 dt=0.016 jump=1\nend 1\n", 3, "unknown field 'jump'"},
      {"field without value", kHead + "1 dt=0.016 held\nend 1\n", 3, "expected name=value"},
      {"field twice", kHead + "1 dt=0.016 dt=0.02\nend 1\n", 3, "given twice"},
      {"negative frame time", kHead + "1 dt=-0.016\nend 1\n", 3, "bad frame time"},
      {"infinite frame time", kHead + "1 dt=inf\nend 1\n", 3, "bad frame time"},
      {"empty key list", kHead + "1 dt=0.016 down=\nend 1\n", 3, "unknown key ''"},
      {"pointer with three parts", kHead + "1 dt=0.016 ptr=down:1:5\nend 1\n", 3,
       "bad pointer event"},
      {"pointer with a bad phase", kHead + "1 dt=0.016 ptr=drag:1:5:5\nend 1\n", 3,
       "bad pointer event"},
      {"pointer with a bad coordinate", kHead + "1 dt=0.016 ptr=up:1:5:nan\nend 1\n", 3,
       "bad pointer event"},
      {"end before the last frame", kHead + "1 dt=0.016\n8 held=-\nend 7\n", 5, "comes after"},
      {"end without count", kHead + "1 dt=0.016\nend\n", 4, "expected 'end N'"},
      {"counted frames without any line", kHead + "end 3\n", 3, "none is given"},
      {"text after end", kHead + "1 dt=0.016\nend 1\n2 held=Up\n", 5, "after the 'end' line"},
  };
  for (const MalformedCase& c : cases) {
    InputRecordingReader::Result result = InputRecordingReader::Parse(c.text, "bad.rec");
    EXPECT_FALSE(result.ok()) << c.what;
    std::string prefix = "bad.rec:" + std::to_string(c.line) + ": ";
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(result.error.rfind(prefix, 0), 0u) << c.what << ": " << result.error;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << c.what << ": " << result.error;
  }
}

TEST(InputRecordReplay, ReaderAcceptsCommentsBlankLinesAndWindowsLineEnds) {
  // Each line ends in \r\n. A \r left in place would stick to the last value of a line, such as
  // the key 'Up' or the coordinate '2'.
  std::string text =
      "pepperloft-input 1\r\nseed 9\r\n# a note\r\n\r\n1 dt=0.02 held=Left,Up\r\n"
      "3 down=Space up=Space ptr=down:0:1.5:2\r\nend 4\r\n";
  InputRecordingReader::Result result = InputRecordingReader::Parse(text, "ok.rec");
  ASSERT_TRUE(result.ok()) << result.error;
  // Only frames 1 and 3 have lines, so there are two entries for four frames, and an entry's index
  // is not its frame number.
  ASSERT_EQ(result.recording.changes.size(), 2u);
  const InputFrame& third = result.recording.changes[1].input;
  EXPECT_EQ(result.recording.changes[1].frame, 3u);
  // A line that does not name held keys keeps the previous frame's, and its frame time.
  EXPECT_TRUE(third.held.test(KeyIndex(Key::Left)) && third.held.test(KeyIndex(Key::Up)));
  EXPECT_EQ(third.frameTime, 0.02f);
  // Down and up of the same key may share a line, which is how a tap within one frame looks.
  EXPECT_TRUE(third.down.test(KeyIndex(Key::Space)) && third.up.test(KeyIndex(Key::Space)));
  ASSERT_EQ(third.pointerEvents.size(), 1u);
  EXPECT_EQ(third.pointerEvents[0], (PointerEvent{PointerEvent::Phase::Down, 0, {1.5f, 2}}));
}

}  // namespace
}  // namespace engine
