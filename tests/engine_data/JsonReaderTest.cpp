/*
 * Parses short JSON texts and compares the resulting nodes with expected types, texts, numbers,
 * keys and order, which pins down what callers of the reader may rely on. Good texts go through a
 * helper that hands back the root node, and a second helper spells out what an empty node looks
 * like. A failed lookup yields such a node, which can be indexed again, so chained access needs no
 * checks between steps. The later tests feed broken texts and expect exact error positions, then
 * random damage that may parse or fail. The tests share only constant text and helpers, so their
 * order does not matter.
 */
#include "engine/json/JsonReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// Uses EXPECT rather than ASSERT because ASSERT returns without a value, which a function
// returning a node cannot do. After a failed parse the caller therefore goes on with a root that
// does not exist. The returned node has to stay usable after the local result is gone.
JsonNode ParseOrFail(std::string_view text) {
  JsonParseResult result = JsonReader::Parse(text);
  EXPECT_TRUE(result.Ok()) << (result.error ? result.error->ToString() : "");
  return result.root;
}

// An empty node answers each accessor with a neutral value instead of failing. The label tells
// apart the many calls made from a single test.
void ExpectEmpty(const JsonNode& node, const std::string& what) {
  EXPECT_EQ(node.Type(), JsonType::Missing) << what;
  EXPECT_FALSE(node.Exists()) << what;
  EXPECT_EQ(node.Text(), "") << what;
  EXPECT_EQ(node.AsInt(), 0) << what;
  EXPECT_EQ(node.AsDouble(), 0.0) << what;
  EXPECT_EQ(node.Count(), 0u) << what;
  EXPECT_TRUE(node.begin() == node.end()) << what;
}

// The lookups below depend on this shape: two layers, so position 2 is the first past the end, an
// array without elements, and a key whose value is null rather than absent.
constexpr std::string_view kLevel = R"({
  "width": 120,
  "layers": [
    {"name": "Ground", "data": [1, 2, 3]},
    {"name": "Coins", "properties": [{"name": "speed", "value": "1.5"}]}
  ],
  "tilesets": [],
  "nothing": null
})";

TEST(JsonReaderTest, MissingKeysAndPositionsGiveEmptyNodesEvenWhenChained) {
  const JsonNode root = ParseOrFail(kLevel);
  ExpectEmpty(root["height"], "missing key");
  ExpectEmpty(root["layers"][2], "position past the end");
  // The cast gives the largest size_t. A bounds check written as position + 1 <= count would wrap
  // to 0 and let it through.
  ExpectEmpty(root["layers"][static_cast<std::size_t>(-1)], "huge position");
  ExpectEmpty(root["tilesets"][0], "position in an empty array");
  ExpectEmpty(root["layers"]["name"], "key on an array");
  ExpectEmpty(root["width"]["x"], "key on a number");
  ExpectEmpty(root["width"][0], "position on a number");
  ExpectEmpty(root["layers"][0]["name"]["deeper"][3], "key on a string");
  ExpectEmpty(root["height"]["a"][0]["b"], "chain from a missing key");
  ExpectEmpty(root["nothing"]["a"], "key on null");
  // A null that was written is a real node: it exists and has a type of its own, while a lookup
  // inside it still gives the empty node.
  EXPECT_TRUE(root["nothing"].IsNull());
  EXPECT_TRUE(root["nothing"].Exists());
  // Chains that succeed show that the empty results above come from the bad steps and not from
  // lookups failing in general.
  EXPECT_EQ(root["layers"][1]["properties"][0]["value"].Text(), "1.5");
  EXPECT_EQ(root["layers"][0]["data"][2].AsInt(), 3);
}

// Identity is about the place in one parsed document, not equal content. Two lookups of the same
// place match, two parses of the same text do not, and two empty nodes count as the same.
TEST(JsonReaderTest, SameNodeMeansTheSameNodeOfTheSameDocument) {
  const JsonNode root = ParseOrFail(kLevel);
  const JsonNode again = ParseOrFail(kLevel);
  EXPECT_TRUE(root["layers"].IsSameNode(root["layers"]));
  EXPECT_TRUE(root["layers"][0].IsSameNode(root["layers"][0]));
  EXPECT_FALSE(root["layers"].IsSameNode(again["layers"])) << "an equal text parsed again";
  EXPECT_FALSE(root["layers"][0].IsSameNode(root["layers"][1]));
  EXPECT_FALSE(root["layers"].IsSameNode(JsonNode()));
  EXPECT_TRUE(JsonNode().IsSameNode(JsonNode()));
}

TEST(JsonReaderTest, NumberTextIsExactlyAsWritten) {
  // These would change if the text were rebuilt from a parsed value: 1.50 would lose its zero,
  // 1E+03 its form, and the last one has too many digits for 64 bits or a double.
  const std::vector<std::string> numbers = {"1.50",
                                            "-3",
                                            "0",
                                            "-0",
                                            "-0.0",
                                            "1e3",
                                            "1E+03",
                                            "2.5e-7",
                                            "120",
                                            "9223372036854775807",
                                            "18446744073709551615",
                                            "123456789012345678901234567890"};
  for (const std::string& number : numbers) {
    // At the end of input, before trailing whitespace, a bracket, a comma, a space.
    EXPECT_EQ(ParseOrFail(number).Text(), number);
    EXPECT_EQ(ParseOrFail(number + "\n").Text(), number);
    EXPECT_EQ(ParseOrFail("[" + number + "]")[0].Text(), number);
    EXPECT_EQ(ParseOrFail("[" + number + ",7]")[0].Text(), number);
    // The text is a temporary that is gone by the next line, so the node must not depend on the
    // caller's buffer for its characters.
    const JsonNode object = ParseOrFail("{\"k\": " + number + " \n}");
    EXPECT_EQ(object["k"].Text(), number);
    EXPECT_TRUE(object["k"].IsNumber());
  }
}

// An array's numbers read in place give what their nodes give; anything else gives nothing.
TEST(JsonReaderTest, ElementNumbersReadInPlaceAgreeWithTheirNodes) {
  const JsonNode array =
      ParseOrFail(R"([3, -3.99, 1e300, 4294967296, "7", null, true, [1], {"a": 1}, -0])");
  // One flag for each element of the array above, in the same order. The string "7" is marked
  // false: reading in place takes real numbers only, though AsInt does convert numeric strings.
  const bool isNumber[] = {true, true, true, true, false, false, false, false, false, true};
  ASSERT_EQ(array.Count(), std::size(isNumber));
  // Runs one step past the last element on purpose. In the check below, i == Count() comes first,
  // so isNumber is not read out of bounds.
  for (std::size_t i = 0; i <= array.Count(); ++i) {
    // No element has the value 0.5 or 5, so finding them unchanged after a failed read proves that
    // the outputs were not written.
    double value = 0.5;
    std::int64_t integer = 5;
    const bool read = array.ElementNumber(i, value, integer);
    if (i == array.Count() || !isNumber[i]) {
      EXPECT_FALSE(read) << "element " << i;
      EXPECT_EQ(value, 0.5) << "element " << i << " left alone";
      EXPECT_EQ(integer, 5) << "element " << i << " left alone";
      continue;
    }
    EXPECT_TRUE(read) << "element " << i;
    EXPECT_EQ(value, array[i].AsDouble()) << "element " << i;
    EXPECT_EQ(integer, array[i].AsInt64()) << "element " << i;
  }
  double value = 0;
  std::int64_t integer = 0;
  EXPECT_FALSE(ParseOrFail(R"({"a": 1})").ElementNumber(0, value, integer)) << "an object";
  EXPECT_FALSE(ParseOrFail("12").ElementNumber(0, value, integer)) << "a number";
  EXPECT_FALSE(JsonNode().ElementNumber(0, value, integer)) << "the empty node";
}

// Numbers truncate toward zero, so -3.99 gives -3 and not -4. A string converts only if the whole
// of it is a number of the wanted kind: "4.5" is 4.5 as a double but 0 as an int, and "12abc" and
// " 12" give 0 for both. Values too large for an int stop at its limits, while other types give 0.
TEST(JsonReaderTest, IntegerAndDoubleValuesFollowTheType) {
  struct Case {
    const char* json;
    int asInt;
    double asDouble;
  };
  const Case cases[] = {
      {"3.99", 3, 3.99},
      {"-3.99", -3, -3.99},
      {"42", 42, 42.0},
      {"\"42\"", 42, 42.0},
      {"\"-7\"", -7, -7.0},
      {"\"4.5\"", 0, 4.5},
      {"\"12abc\"", 0, 0.0},
      {"\" 12\"", 0, 0.0},
      {"\"\"", 0, 0.0},
      {"true", 0, 0.0},
      {"null", 0, 0.0},
      {"[1]", 0, 0.0},
      {"1e300", INT_MAX, 1e300},
      {"-1e300", INT_MIN, -1e300},
      {"\"99999999999\"", INT_MAX, 99999999999.0},
  };
  for (const Case& c : cases) {
    const JsonNode node = ParseOrFail(c.json);
    EXPECT_EQ(node.AsInt(), c.asInt) << c.json;
    EXPECT_DOUBLE_EQ(node.AsDouble(), c.asDouble) << c.json;
  }
  // Tile ids carry flag bits above int's range.
  EXPECT_EQ(ParseOrFail("4294967295").AsInt64(), 4294967295LL);
  // 4294967295 is 2^32 - 1. Cutting it to 32 bits would give -1, so AsInt has to hold it at
  // INT_MAX instead.
  EXPECT_EQ(ParseOrFail("4294967295").AsInt(), INT_MAX);
}

// Where integers end and floats begin (the parser reads whole numbers that fit 64 bits as
// integers, anything else as a double): the text stays as written, the value is the nearest
// double, the integer is the value truncated toward zero and held within 64 bits.
TEST(JsonReaderTest, NumbersAcrossTheIntegerAndFloatBoundariesTable) {
  struct Case {
    const char* json;
    std::int64_t asInt64;
    double asDouble;
  };
  // The rows sit on both sides of the 64-bit limits. 9223372036854775807 is 2^63 - 1, which a
  // double cannot hold, so its double value is 2^63 while the integer stays exact. One more, 2^63,
  // no longer fits and is held at INT64_MAX.
  const Case cases[] = {
      {"0", 0, 0.0},
      {"-0", 0, 0.0},
      {"-0.0", 0, 0.0},
      {"9223372036854775807", INT64_MAX, 9223372036854775807.0},
      {"9223372036854775808", INT64_MAX, 9223372036854775808.0},
      {"18446744073709551615", INT64_MAX, 18446744073709551615.0},
      {"18446744073709551616", INT64_MAX, 18446744073709551616.0},
      {"-9223372036854775808", INT64_MIN, -9223372036854775808.0},
      {"-9223372036854775809", INT64_MIN, -9223372036854775809.0},
      {"1e3", 1000, 1000.0},
      {"1.50", 1, 1.5},
      {"-3.99", -3, -3.99},
      {"2.5e-7", 0, 2.5e-7},
      {"4294967295", 4294967295LL, 4294967295.0},
  };
  for (const Case& c : cases) {
    const JsonNode node = ParseOrFail(std::string("[") + c.json + "]")[0];
    EXPECT_TRUE(node.IsNumber()) << c.json;
    EXPECT_EQ(node.Text(), c.json);
    EXPECT_EQ(node.AsInt64(), c.asInt64) << c.json;
    EXPECT_DOUBLE_EQ(node.AsDouble(), c.asDouble) << c.json;
  }
}

// A repeated key is kept where it was written: lookups find the last, counting and walking see
// every member in document order, whatever the object's size.
TEST(JsonReaderTest, RepeatedKeysStayWhereTheyWereWrittenTable) {
  struct Case {
    const char* json;
    const char* found;
    std::vector<std::string> walked;
  };
  // The last two rows cover values without text: an array or object gives "", so it is walked as
  // "a=". In the last row the inner repeated keys must not show up in the outer object's count or
  // walk.
  const Case cases[] = {
      {R"({"a": 1, "a": 2})", "2", {"a=1", "a=2"}},
      {R"({"a": 1, "b": 3, "a": 2})", "2", {"a=1", "b=3", "a=2"}},
      {R"({"a": [7], "a": "x"})", "x", {"a=", "a=x"}},
      {R"({"b": 1, "a": {"a": 5, "a": 6}})", "", {"b=1", "a="}},
  };
  for (const Case& c : cases) {
    const JsonNode root = ParseOrFail(c.json);
    EXPECT_EQ(root["a"].Text(), c.found) << c.json;
    std::vector<std::string> walked;
    for (const JsonNode member : root)
      walked.push_back(std::string(member.Key()) + "=" + member.Text());
    EXPECT_EQ(walked, c.walked) << c.json;
    EXPECT_EQ(root.Count(), c.walked.size()) << c.json;
  }
  // Looks inside the nested object of the last row, where the later of the two members wins as
  // well.
  EXPECT_EQ(ParseOrFail(R"({"b": 1, "a": {"a": 5, "a": 6}})")["a"]["a"].AsInt(), 6);
}

TEST(JsonReaderTest, ScalarsTextAndTypes) {
  const JsonNode root =
      ParseOrFail(R"({"s": "caf\u00e9 \u5c71", "t": true, "f": false, "n": null})");
  EXPECT_EQ(root["s"].Text(), "caf\xc3\xa9 \xe5\xb1\xb1");
  EXPECT_TRUE(root["s"].IsString());
  EXPECT_EQ(root["t"].Text(), "true");
  EXPECT_TRUE(root["t"].AsBool());
  EXPECT_EQ(root["f"].Text(), "false");
  EXPECT_FALSE(root["f"].AsBool());
  // Unlike true and false, null has no text of its own, so Text() alone does not tell it from an
  // empty string or a missing node.
  EXPECT_EQ(root["n"].Text(), "");
  EXPECT_EQ(root.Type(), JsonType::Object);
}

TEST(JsonReaderTest, IterationKeepsDocumentOrderAndKeys) {
  // The keys are deliberately out of alphabetical order: a reader that sorted its members would
  // give alpha, mid, zeta.
  const JsonNode root = ParseOrFail(R"({"zeta": 1, "alpha": [10, 20, 30], "mid": "m"})");
  ASSERT_EQ(root.Count(), 3u);
  std::vector<std::string> keys;
  for (const JsonNode child : root) keys.emplace_back(child.Key());
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
  // Objects can be indexed by position too, and the node found that way still knows its key.
  EXPECT_EQ(root[1].Key(), "alpha");
  EXPECT_EQ(root[2].Text(), "m");

  std::vector<int> values;
  for (const JsonNode item : root["alpha"]) {
    values.push_back(item.AsInt());
    EXPECT_EQ(item.Key(), "");
  }
  EXPECT_EQ(values, (std::vector<int>{10, 20, 30}));
}

// The i-th generated key, "k<i>".
std::string GeneratedKey(int i) {
  return std::string("k").append(std::to_string(i));
}

TEST(JsonReaderTest, RepeatedKeyGivesTheLastInSmallAndLargeObjects) {
  // With the two "dup" members the objects hold 5 and 102 members, so the same rules are checked
  // for a short and a long object.
  for (int members : {3, 100}) {
    std::string text = "{\"dup\": 1";
    for (int i = 0; i < members; ++i) {
      text += ",\"";
      text += GeneratedKey(i);
      text += "\":";
      text += std::to_string(i);
    }
    text += ",\"dup\": 2}";
    const JsonNode root = ParseOrFail(text);
    EXPECT_EQ(root["dup"].AsInt(), 2) << members;
    EXPECT_EQ(root.Count(), static_cast<std::size_t>(members + 2));
    for (int i = 0; i < members; ++i) {
      ASSERT_EQ(root[GeneratedKey(i)].AsInt(), i) << members;
    }
    // The generated keys end at k<members - 1>, so this one is the first that was not written: k3
    // for the small object, k100 for the large one.
    ExpectEmpty(root[GeneratedKey(members)], "absent key among many");
    ExpectEmpty(root[""], "empty key");
  }
}

// The inner block destroys the parse result and the nodes passed through on the way. Only the
// innermost node remains, and it must keep alive whatever it reads from.
TEST(JsonReaderTest, NodesOutliveTheResultAndTheirParents) {
  JsonNode name;
  {
    const JsonParseResult result = JsonReader::Parse(kLevel);
    name = result.root["layers"][1]["name"];
  }
  EXPECT_EQ(name.Text(), "Coins");
}

// Width is not limited the way nesting is: 200000 elements or members stay at depth one. The
// object's keys equal its values, so a single lookup by key can be checked against the key itself.
TEST(JsonReaderTest, HugeFlatDocumentsParse) {
  constexpr int kCount = 200000;
  std::string array = "[";
  std::string object = "{";
  for (int i = 0; i < kCount; ++i) {
    const std::string sep = i ? "," : "";
    array += sep + std::to_string(i);
    object += sep + "\"" + std::to_string(i) + "\":" + std::to_string(i);
  }
  array += "]";
  object += "}";
  const JsonNode list = ParseOrFail(array);
  ASSERT_EQ(list.Count(), static_cast<std::size_t>(kCount));
  EXPECT_EQ(list[kCount - 1].AsInt(), kCount - 1);
  const JsonNode map = ParseOrFail(object);
  ASSERT_EQ(map.Count(), static_cast<std::size_t>(kCount));
  EXPECT_EQ(map["123456"].AsInt(), 123456);
}

TEST(JsonReaderTest, NestingUpToTheLimitIsAccepted) {
  const std::size_t depth = JsonReader::kMaxDepth;
  const JsonNode root = ParseOrFail(std::string(depth, '[') + std::string(depth, ']'));
  JsonNode node = root;
  // The root is already level one, so depth - 1 steps reach the innermost array, which has no
  // elements.
  for (std::size_t i = 1; i < depth; ++i) node = node[0];
  EXPECT_TRUE(node.IsArray());
  EXPECT_EQ(node.Count(), 0u);
}

TEST(JsonReaderTest, MalformedInputGivesAnErrorWithItsPosition) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t offset;
    std::size_t line;
    std::size_t column;
  };
  const std::string deep(100000, '[');
  const Case cases[] = {
      {"empty text", "", 0, 1, 1},
      {"only whitespace", "  \n ", 4, 2, 2},
      {"truncated array", "{\"a\": [1, 2", 11, 1, 12},
      {"truncated string", "[\"abc", 5, 1, 6},
      {"truncated literal", "tru", 3, 1, 4},
      {"bad token on line 2", "[1,\n  x]", 6, 2, 3},
      {"single quotes", "{'a': 1}", 1, 1, 2},
      {"missing comma", "[1 2]", 3, 1, 4},
      {"leading zero", "[01]", 2, 1, 3},
      {"trailing comma", "[1,]", 3, 1, 4},
      {"trailing garbage", "{} x", 3, 1, 4},
      {"number overflow", "[1e999]", 5, 1, 6},
      {"NUL byte between values", std::string("[1,\0 2]", 7), 3, 1, 4},
      {"NUL byte in a string", std::string("[\"a\0\"]", 6), 3, 1, 4},
      {"invalid UTF-8 in a string", "[\"a\xff\"]", 3, 1, 4},
      {"overlong UTF-8 in a string", "[\"\xc0\xaf\"]", 2, 1, 3},
      {"invalid UTF-8 outside strings", "[\xe5]", 1, 1, 2},
      {"nesting one level too deep", std::string(JsonReader::kMaxDepth + 1, '['),
       JsonReader::kMaxDepth, 1, JsonReader::kMaxDepth + 1},
      {"deep nesting", deep, JsonReader::kMaxDepth, 1, JsonReader::kMaxDepth + 1},
      {"too deep after a string of brackets",
       "[\"[[[\\\"[\"," + std::string(JsonReader::kMaxDepth, '['), 10 + JsonReader::kMaxDepth - 1,
       1, 10 + JsonReader::kMaxDepth},
  };
  for (const Case& c : cases) {
    const JsonParseResult result = JsonReader::Parse(c.text);
    // Has to stop the test here, because the error is dereferenced below and exists only after a
    // failed parse.
    ASSERT_FALSE(result.Ok()) << c.name;
    EXPECT_FALSE(result.root.Exists()) << c.name;
    const JsonParseError& error = *result.error;
    EXPECT_FALSE(error.message.empty()) << c.name;
    EXPECT_EQ(error.offset, c.offset) << c.name << ": " << error.ToString();
    EXPECT_EQ(error.line, c.line) << c.name << ": " << error.ToString();
    EXPECT_EQ(error.column, c.column) << c.name << ": " << error.ToString();
  }
}

TEST(JsonReaderTest, RandomlyDamagedTextsParseOrReportAnErrorInsideTheText) {
  constexpr char kInserted[] = {'{', '}', '[', ']', '"', ',', ':', '0', '-', 'e', '\0', '\xff'};
  // The fixed seed gives the same damage in each run, so a failing round can be repeated.
  std::mt19937 random(2024);
  const std::string original(kLevel);
  for (int round = 0; round < 3000; ++round) {
    std::string text = original;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0:
          text[at] = static_cast<char>(random());
          break;
        case 1:
          text.erase(at, 1 + random() % 8);
          break;
        default:
          // The list is a plain char array without a closing NUL, so sizeof is exactly its number
          // of entries, the deliberate '\0' included.
          text.insert(at, 1, kInserted[random() % sizeof kInserted]);
          break;
      }
      // The next edit takes a remainder by text.size(), which must not be zero.
      if (text.empty()) text.push_back('x');
    }
    const JsonParseResult result = JsonReader::Parse(text);
    if (!result.Ok()) {
      // Damage may leave valid JSON, so only failures are checked. An offset equal to the size is
      // allowed, as it marks an unexpected end of the text.
      ASSERT_LE(result.error->offset, text.size());
      ASSERT_FALSE(result.error->message.empty());
    }
  }
}

TEST(JsonReaderTest, ErrorTextNamesThePlaceAndStaysPrintable) {
  const JsonParseResult result = JsonReader::Parse("[\"\xff\"]");
  ASSERT_TRUE(result.error.has_value());
  const std::string text = result.error->ToString();
  // rfind with start 0 can match only at the beginning, which makes this a prefix test. The bad
  // byte is the third, hence byte 2 and column 3.
  EXPECT_EQ(text.rfind("line 1, column 3 (byte 2): ", 0), 0u) << text;
  // The offending 0xff byte must not be copied raw into the message. It fails this range check
  // whether char is signed or unsigned.
  for (char c : text) EXPECT_TRUE(c >= 0x20 && c <= 0x7e) << text;
  EXPECT_EQ(JsonReader::Parse(std::string(300, '[')).error->message,
            "nesting deeper than 256 levels");
}

}  // namespace
}  // namespace engine
