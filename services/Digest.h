#pragma once

#include <string>
#include <string_view>

/// The SHA-256 of `salt` followed by `value`, in lower-case hexadecimal: how an identifier is
/// named in logs and records without being written in the clear.
std::string SaltedDigest(std::string_view salt, std::string_view value);
