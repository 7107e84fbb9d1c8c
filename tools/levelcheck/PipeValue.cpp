/*
 * Reads pipe values and level names by plain substring search, so a mark counts wherever it stands
 * in the text.
 */
#include "tools/levelcheck/PipeValue.h"

namespace levelcheck {

std::string RemoveAll(std::string_view text, std::string_view what) {
  std::string result(text);
  // An empty `what` is found everywhere and erases nothing, so the loop would never end.
  if (what.empty()) return result;
  for (size_t at = result.find(what); at != std::string::npos; at = result.find(what, at)) {
    result.erase(at, what.size());
  }
  return result;
}

PipeValue PipeValue::Parse(std::string_view value) {
  PipeValue pipe;
  if (value.find("toi") != std::string_view::npos) {
    pipe.role = Role::kIn;
    pipe.labelled = value.find("_show") != std::string_view::npos;
    // "toi_level1_1_show" gives the target "level1_1".
    pipe.target = RemoveAll(RemoveAll(value, "_show"), "toi_");
  } else if (value.find("ra") != std::string_view::npos) {
    pipe.role = Role::kOut;
  }
  return pipe;
}

bool IsPipeRoomName(std::string_view name) {
  return name.find('_') == std::string_view::npos && RemoveAll(name, "level").size() == 3;
}

}  // namespace levelcheck
