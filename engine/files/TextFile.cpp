#include "engine/files/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace engine {

namespace {

/// Closes the descriptor whatever path the read leaves by.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

TextFile::Result Refused(std::string problem) {
  TextFile::Result result;
  result.problem = std::move(problem);
  return result;
}

std::string ErrorText(int error) {
  return std::strerror(error);
}

std::optional<std::string> KindProblem(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(info.st_mode)) return "is not a regular file (a pipe or a device)";
  return std::nullopt;
}

}  // namespace

TextFile::Result TextFile::Read(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  // Refused before opening: opening a FIFO waits for a writer, some devices act when opened.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return Refused("cannot be opened (" + ErrorText(errno) + ")");
  if (auto problem = KindProblem(info)) return Refused(*problem);
  // Checked again on what was opened (without blocking), so a file swapped meanwhile cannot
  // slip by.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return Refused("cannot be opened (" + ErrorText(errno) + ")");
  if (::fstat(file.get(), &info) != 0) return Refused("cannot be read (" + ErrorText(errno) + ")");
  if (auto problem = KindProblem(info)) return Refused(*problem);
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > maxBytes) {
    return Refused("is larger than " + std::to_string(maxBytes) + " bytes (" +
                   std::to_string(size) + ")");
  }
  std::string text(static_cast<size_t>(size), '\0');
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t got = ::read(file.get(), text.data() + done, text.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Refused("cannot be read (" + ErrorText(errno) + ")");
    if (got == 0) break;  // shrank while being read: what is there is what we have
    done += static_cast<size_t>(got);
  }
  text.resize(done);
  Result result;
  result.text = std::move(text);
  return result;
}

}  // namespace engine
