#include "engine/core/whole_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace korva {

// C's files rather than a stream: a stream brings the standard library's locales into the browser's download.
std::string ReadWholeFile(const std::filesystem::path& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  // Such as too many open files, which is no missing file.
  if (!file) throw std::runtime_error(fmt::format("cannot read {} ({})", path.string(), std::strerror(errno)));
  if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("cannot read " + path.string());
  std::string bytes(std::filesystem::file_size(path), '\0');
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

}  // namespace korva
