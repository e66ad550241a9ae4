#include "engine/core/whole_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace korva {

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Such as too many open files, which is no missing file.
  if (!file) throw std::runtime_error(fmt::format("cannot read {} ({})", path.string(), std::strerror(errno)));
  if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("cannot read " + path.string());
  std::string bytes(std::filesystem::file_size(path), '\0');
  if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

}  // namespace korva
