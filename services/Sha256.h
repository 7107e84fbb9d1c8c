#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

/// SHA-256 (FIPS 180-4), fed in pieces: enough for naming identifiers by digest without
/// loading a cryptography library at every start.
class Sha256 {
 public:
  using Digest = std::array<uint8_t, 32>;

  Sha256();
  void Update(std::string_view bytes);
  /// The digest of everything fed so far; the object is spent afterwards.
  Digest Finish();

 private:
  void Compress(const uint8_t* block);

  std::array<uint32_t, 8> state_;
  std::array<uint8_t, 64> block_{};
  std::size_t blockUsed_ = 0;
  uint64_t totalBytes_ = 0;
};
