#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace testing_support {

/// `text` as a test name: letters, digits and underscores (anything else becomes '_').
inline std::string TestNameOf(std::string_view text) {
  std::string name(text);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name.empty() ? "_" : name;
}

/// A number as a test name: 2.5 → "2p5", -3 → "minus3".
inline std::string TestNameOf(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  std::string name;
  for (const char* c = text; *c; ++c) {
    if (*c == '-') {
      name += "minus";
    } else if (*c == '.') {
      name += 'p';
    } else {
      name += *c;
    }
  }
  return name;
}

/// Parts appended into one test name: `JoinedName("scale_", TestNameOf(0.5f))` is "scale_0p5".
template <class... Parts>
std::string JoinedName(const Parts&... parts) {
  std::string name;
  (name.append(std::string_view(parts)), ...);
  return name;
}

/// Names each case of a parameterised suite after its `name` field, so that ctest names read
/// as the case and stay the same from run to run:
/// `INSTANTIATE_TEST_SUITE_P(Cases, Suite, Values(...), testing_support::CaseName());`
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return TestNameOf(info.param.name);
  }
};

/// Names each case after what its `PrintTo` prints (a fixture's file, a case's label).
struct PrintedName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return TestNameOf(::testing::PrintToString(info.param));
  }
};

}  // namespace testing_support
