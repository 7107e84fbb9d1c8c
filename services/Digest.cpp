/*
 * Hashes salt and value as one stream, then writes each byte high half first: 0xAF becomes "af".
 */
#include "services/Digest.h"

#include "services/Sha256.h"

std::string SaltedDigest(std::string_view salt, std::string_view value) {
  Sha256 sha;
  sha.Update(salt);
  sha.Update(value);
  std::string hex;
  for (const uint8_t byte : sha.Finish()) {
    hex += "0123456789abcdef"[byte >> 4];
    hex += "0123456789abcdef"[byte & 15];
  }
  return hex;
}
