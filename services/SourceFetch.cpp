/*
 * Gets the text of a source in one blocking call, from the web through libcurl or from a local
 * file. FetchSource chooses the way by the prefix of the source. On the web path one Transfer on
 * the stack of FetchWeb is shared with two curl callbacks, one collecting the body and one
 * watching the cancel flag. Both ways end in a SourceFetchResult, whose body is filled only when
 * the outcome is Answered.
 */
#include "services/SourceFetch.h"

#include <algorithm>

#include "engine/files/TextFile.h"
#include "scene/ServiceTuning.h"
#include "services/CurlLibrary.h"

namespace {

struct Transfer {
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancel = nullptr;
};

// Curl calls this once per piece of the body. The size is checked before appending, so the body
// never grows past maxBytes: with a limit of 10 and 8 bytes held, a piece of 2 fits and a piece of
// 3 is refused whole. The flag tells FetchWeb why curl then reports a write error.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // aborts the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// A non-zero return makes curl abandon the transfer. Curl also calls this while no data arrives,
// so a silent server does not hold up a cancel.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

SourceFetchResult Failure(std::string error) {
  SourceFetchResult result;
  result.error = std::move(error);
  return result;
}

SourceFetchResult FetchWeb(const std::string& url, long timeoutMs, std::size_t maxBytes,
                           const std::atomic<bool>& cancel) {
  std::string loadError;
  const CurlLibrary* lib = CurlLibrary::Get(loadError);
  if (!lib) return Failure(loadError);
  CURL* curl = lib->easyInit();
  if (!curl) return Failure("no HTTP client");
  Transfer transfer;
  transfer.maxBytes = maxBytes;
  transfer.cancel = &cancel;
  char errorText[CURL_ERROR_SIZE] = "";
  lib->easySetopt(curl, CURLOPT_URL, url.c_str());
  lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easySetopt(curl, CURLOPT_MAXREDIRS, 3L);
  lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                  std::min(timeoutMs, ServiceTuning::kConnectTimeoutMs));
  // Worker threads must not be interrupted by the signals curl would use for its timeouts.
  lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib->easySetopt(curl, CURLOPT_USERAGENT, "Pepperloft");
  lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  lib->easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Curl leaves the progress callback uncalled unless this is switched off, and cancel would then
  // go unnoticed.
  lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  lib->easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
  lib->easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
  CURLcode code = lib->easyPerform(curl);
  long status = 0;
  // The status has to be read before easyCleanup frees the handle; it stays 0 if no response came.
  lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  lib->easyCleanup(curl);

  SourceFetchResult result;
  // The order matters: a cancel and an oversized body both make curl return an error code too, so
  // their own causes are tested before the code. A cancel wins even over a complete answer.
  if (cancel.load()) {
    result.outcome = SourceFetchResult::Outcome::Canceled;
  } else if (transfer.tooLarge) {
    result.error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    result.error = "no answer within " + std::to_string(timeoutMs) + " ms";
  } else if (code != CURLE_OK) {
    result.error = errorText[0] ? errorText : lib->easyStrerror(code);
  } else if (status < 200 || status > 299) {
    result.error = "HTTP " + std::to_string(status);
  } else {
    result.outcome = SourceFetchResult::Outcome::Answered;
    result.body = std::move(transfer.body);
  }
  return result;
}

SourceFetchResult ReadFile(const std::string& path, std::size_t maxBytes) {
  engine::TextFile::Result read = engine::TextFile::Read(path, maxBytes);
  if (!read.ok()) return Failure(path + ": " + read.problem);
  SourceFetchResult result;
  result.outcome = SourceFetchResult::Outcome::Answered;
  result.body = std::move(*read.text);
  return result;
}

}  // namespace

bool IsWebSource(const std::string& source) {
  return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

SourceFetchResult FetchSource(const std::string& source, long timeoutMs, std::size_t maxBytes,
                              const std::atomic<bool>& cancel) {
  if (IsWebSource(source)) return FetchWeb(source, timeoutMs, maxBytes, cancel);
  if (source.find("://") != std::string::npos) {
    return Failure("only http:// and https:// addresses or file paths are sources");
  }
  return ReadFile(source, maxBytes);
}
