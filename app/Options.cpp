/*
 * Turns the argument list into an Options value by looking each name up in two tables: flags,
 * which set a bool through a member pointer, and value options, whose setter stores the text and
 * answers whether it was acceptable. ParseOptions walks the arguments once from left to right and
 * stops at the first problem, with one line in error. The fields set up to then stay in the
 * result, so a caller has to ask ok() before using them. The usage text is kept by hand: a new
 * option needs a table entry and a line there.
 */
#include "app/Options.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

namespace app {

namespace {

// Accepts decimal digits only: from_chars takes no sign for an unsigned type and skips no spaces.
// It stops at the first other character, so "12x" leaves the end short of the text and is refused,
// as is a number too large for 64 bits. Zero passes; a caller that has no use for it must refuse
// it.
std::optional<uint64_t> ParseCount(std::string_view text) {
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Checks the shape only, a known mode in lower case and something after the first colon. In
// "troll:" the colon is at 5 and the size is 6, so it is refused. Whether the level exists is
// found out later, by Program::LevelProblem.
bool IsLevelSpec(std::string_view spec) {
  auto colon = spec.find(':');
  if (colon == std::string_view::npos || colon + 1 >= spec.size()) return false;
  std::string_view mode = spec.substr(0, colon);
  return mode == "classic" || mode == "troll" || mode == "modern";
}

// "--screenshot out.png@120" captures frame 120; without "@N" the last frame.
bool ParseScreenshot(const std::string& value, Options& options) {
  auto at = value.rfind('@');
  if (at == std::string::npos) {
    options.screenshotFile = value;
    return !value.empty();
  }
  auto frame = ParseCount(std::string_view(value).substr(at + 1));
  // Frame 0 is refused because screenshotFrame uses 0 for the last frame; an '@' in front leaves
  // no file name.
  if (!frame || *frame == 0 || at == 0) return false;
  options.screenshotFile = value.substr(0, at);
  options.screenshotFrame = *frame;
  return true;
}

using ValueSetter = std::function<bool(const std::string&, Options&)>;

// Each setter returns false for a bad value. Those that only store a string refuse an empty one,
// because an empty field means the option was not given.
const std::map<std::string, ValueSetter, std::less<>>& ValueOptions() {
  static const std::map<std::string, ValueSetter, std::less<>> table = {
      {"--frames",
       [](const std::string& v, Options& o) {
         // 0 is a good value here and means no frame limit; a failed parse leaves the field alone.
         auto n = ParseCount(v);
         if (n) o.frames = *n;
         return n.has_value();
       }},
      {"--seed",
       [](const std::string& v, Options& o) {
         // The optional is stored as it is, so seed 0 stays distinct from no seed, for which
         // Program::Setup draws a random one.
         o.seed = ParseCount(v);
         return o.seed.has_value();
       }},
      {"--data", [](const std::string& v, Options& o) { return !(o.dataDir = v).empty(); }},
      {"--assets", [](const std::string& v, Options& o) { return !(o.assetsDir = v).empty(); }},
      {"--level",
       [](const std::string& v, Options& o) {
         o.level = v;
         return IsLevelSpec(v);
       }},
      {"--record", [](const std::string& v, Options& o) { return !(o.recordFile = v).empty(); }},
      {"--replay", [](const std::string& v, Options& o) { return !(o.replayFile = v).empty(); }},
      {"--screenshot", ParseScreenshot},
      {"--demo", [](const std::string& v, Options& o) { return !(o.demo = v).empty(); }},
      {"--remote-config",
       [](const std::string& v, Options& o) { return !(o.remoteConfig = v).empty(); }},
      {"--ads",
       [](const std::string& v, Options& o) {
         o.ads = v;
         return v == "all" || v == "none" || v == "no-video";
       }},
  };
  return table;
}

// Names may share a member, as --help and -h do. The map is a local static, built on the first
// call, so the iterators of separate calls can be compared.
const std::map<std::string, bool Options::*, std::less<>>& FlagOptions() {
  static const std::map<std::string, bool Options::*, std::less<>> table = {
      {"--help", &Options::help},
      {"-h", &Options::help},
      {"--headless", &Options::headless},
      {"--autoplay", &Options::autoplay},
      {"--bonus-pipes", &Options::bonusPipes},
      {"--fullscreen", &Options::fullscreen},
      {"--analytics", &Options::analytics},
      {"--analytics-json", &Options::analyticsJson},
      {"--stats", &Options::stats},
      {"--notifications", &Options::notifications},
  };
  return table;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inlineValue = false;
    // Only names that begin with two dashes are split, at the first '=': "--data=a=b" gives
    // "--data" and "a=b".
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    // A flag takes no value. "--stats=1" fails this test, is not among the value options either,
    // and ends as an unknown option.
    if (auto flag = FlagOptions().find(name); flag != FlagOptions().end() && !inlineValue) {
      result.options.*(flag->second) = true;
      continue;
    }
    auto setter = ValueOptions().find(name);
    if (setter == ValueOptions().end()) {
      result.error = "unknown option: " + args[i];
      return result;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        result.error = "missing value for " + name;
        return result;
      }
      // The next argument is taken whatever it looks like, so "--data --stats" names a folder
      // "--stats". Advancing i keeps the loop from reading it again as an option.
      value = args[++i];
    }
    if (!setter->second(value, result.options)) {
      result.error = "bad value for " + name + ": '" + value + "'";
      return result;
    }
  }
  // Tested after the loop, since the two options may come in either order.
  if (!result.options.recordFile.empty() && !result.options.replayFile.empty()) {
    result.error = "--record and --replay cannot be used together";
  }
  return result;
}

std::string UsageText() {
  return "usage: pepperloft [options]\n"
         "  --headless            no window, no sound, fixed 1/60 s frames\n"
         "  --frames N            run N frames, then exit (0: until quit)\n"
         "  --level MODE:WHICH    start in a level: classic:1-1, troll:3, modern:12,\n"
         "                        classic:FILE.json or modern:FILE.json\n"
         "  --autoplay            the bot plays\n"
         "  --bonus-pipes         with --autoplay: the bot takes the Modern bonus pipes\n"
         "  --record FILE         record inputs per frame and the random seed\n"
         "  --replay FILE         replay a recorded run exactly\n"
         "  --screenshot FILE[@N] render frame N (default: the last) to a PNG;\n"
         "                        headless without --frames, the run ends there\n"
         "  --data DIR            folder of the preference store and logs\n"
         "  --assets DIR          resource root (default: the build's assets)\n"
         "  --seed N              seed of the random generator\n"
         "  --demo NAME           run an engine demo scene (engine)\n"
         "  --fullscreen          start fullscreen\n"
         "  --stats               at exit, print start to first frame, CPU ms per frame,\n"
         "                        frames per second and peak memory\n"
         "  --remote-config SRC   remote configuration from an http(s) address or a JSON file\n"
         "  --ads all|none|no-video  which house ads can fill (default: all)\n"
         "  --analytics           print the analytics events recorded in the data folder\n"
         "  --analytics-json      the same, one JSON object a line\n"
         "  --notifications       print the scheduled reminders and when they would show\n"
         "  --help                this text\n";
}

}  // namespace app
