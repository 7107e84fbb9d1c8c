/*
 * Compares the SHA-256 code and the salted digest built for player values with digests written out
 * as hex. Each message is hashed twice, in one call and in pieces of seven bytes, so the buffering
 * between updates is tested along with the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/Digest.h"
#include "services/Sha256.h"
#include "tests/support/CaseNames.h"

namespace {

// Two digits per byte, high half first: 0x4f gives "4f", and a small byte keeps its leading zero.
std::string Hex(const Sha256::Digest& digest) {
  std::string hex;
  for (const uint8_t byte : digest) {
    hex += "0123456789abcdef"[byte >> 4];
    hex += "0123456789abcdef"[byte & 15];
  }
  return hex;
}

struct VectorCase {
  const char* name;
  std::string message;
  const char* digest;
};

class Sha256Vectors : public ::testing::TestWithParam<VectorCase> {};

// Published vectors and lengths around the padding's block boundary (55, 56, 64 bytes).
TEST_P(Sha256Vectors, WholeAndInPiecesGiveTheKnownDigest) {
  const VectorCase& c = GetParam();
  Sha256 whole;
  whole.Update(c.message);
  EXPECT_EQ(Hex(whole.Finish()), c.digest);
  Sha256 pieces;
  // Seven does not divide the 64-byte block: nine pieces fill 63 bytes, so in the longest message
  // the tenth straddles the boundary. The empty message gets no update at all, only Finish.
  for (std::size_t at = 0; at < c.message.size(); at += 7) {
    pieces.Update(std::string_view(c.message).substr(at, 7));
  }
  EXPECT_EQ(Hex(pieces.Finish()), c.digest);
}

// Padding takes at least nine bytes, a marker and an eight-byte length. 55 bytes therefore just
// fill one block (55 + 9 = 64), 56 spill into a second, and 64 need a second block for padding
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sha256Vectors,
    ::testing::Values(
        VectorCase{"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        VectorCase{"Abc", "abc",
                   "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        VectorCase{"TwoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                   "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        VectorCase{"Fills55", std::string(55, 'a'),
                   "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        VectorCase{"Fills56", std::string(56, 'a'),
                   "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        VectorCase{"Fills64", std::string(64, 'a'),
                   "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        VectorCase{"Thousand", std::string(1000, 'a'),
                   "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"}),
    testing_support::CaseName());

TEST(SaltedDigest, IsTheDigestOfSaltThenValueInLowerCaseHex) {
  // The expected digest is written out rather than computed with Sha256 here, so swapping salt and
  // value or changing the letter case fails.
  EXPECT_EQ(SaltedDigest("pepper", "player-7"),
            "4f8ac8e2b1aef2527e91dd92bb2d849e42ffd8aebca9ea6d483df533d8cdfa5a");
}

}  // namespace
