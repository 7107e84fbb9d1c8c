#pragma once

#include <atomic>
#include <string>

/// What fetching a remote-configuration source gave.
struct SourceFetchResult {
  enum class Outcome { Answered, Failed, Canceled };
  Outcome outcome = Outcome::Failed;
  std::string body;
  /// Why it failed, for the log ("HTTP 500", "timed out after 10000 ms", ...).
  std::string error;
};

/// Fetches `source` (an http:// or https:// address through libcurl, or a local file path),
/// blocking: meant for a worker thread. Gives up after `timeoutMs`, refuses an answer larger
/// than `maxBytes`, and stops soon after `cancel` becomes true. Only http and https are
/// spoken, redirects included; an answer other than 2xx is a failure.
SourceFetchResult FetchSource(const std::string& source, long timeoutMs, std::size_t maxBytes,
                              const std::atomic<bool>& cancel);

/// Whether `source` names a web address rather than a file.
bool IsWebSource(const std::string& source);
