// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/support/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace parvek {

std::optional<std::string> ReadFileBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
  std::string bytes;
  char buffer[16384];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (n > 0) {
      bytes.append(buffer, static_cast<std::size_t>(n));
    } else if (errno != EINTR) {
      break;
    }
  }
  ::close(fd);
  if (n < 0) return std::nullopt;
  return bytes;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::error_code ReplaceFileBytes(const std::string& path, std::string_view bytes) {
  // A game with no files (one played again to verify it) names none: it
  // writes nothing, not even a file it would have to remove again, and fails
  // as renaming onto no name would.
  if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  const auto lastError = [] { return std::error_code(errno, std::generic_category()); };
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return lastError();
  std::error_code error;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) error = lastError();
  if (::close(fd) != 0 && !error) error = lastError();
  if (!error && std::rename(temp.c_str(), path.c_str()) != 0) error = lastError();
  if (error) ::unlink(temp.c_str());
  return error;
}

}  // namespace parvek
