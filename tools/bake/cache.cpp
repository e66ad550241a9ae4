/*
 * Stores each bundle in one file named by the hash of its inputs, so changed inputs simply look
 * for another file. Fetch unpacks that file if its own hash holds, and otherwise makes the bundle
 * and stores it.
 */
#include "bake/cache.h"

#include <fmt/format.h>
#include <xxhash.h>

#include <sstream>

namespace korva {
namespace {

constexpr char kExtension[] = ".bundle";
constexpr auto kKeepUnused = std::chrono::weeks(2);

// Zero-padded to 32 digits whatever the value; Unpack cuts the hash off by that length.
std::string Hash(std::string_view bytes) {
  const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
  return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

// A hash of the rest, then "PATH SIZE\nBYTES" for each file.
std::string Pack(Bundle bundle) {
  bundle.files[AssetIndex::kFile] = bundle.index.Write();
  std::string body;
  for (const auto& [path, bytes] : bundle.files) body += fmt::format("{} {}\n", path, bytes.size()) + bytes;
  return Hash(body) + body;
}

Bundle Unpack(const std::string& packed) {
  const size_t hashSize = Hash("").size();
  std::istringstream body(packed.substr(hashSize));
  if (!packed.starts_with(Hash(body.view()))) throw std::runtime_error("damaged cache entry");
  Bundle bundle;
  std::string path;
  // For "a.txt 3\nabc" this reads the path and 3, `ignore` skips the line break, and three bytes
  // follow, whatever they are. Paths must hold no white space.
  for (size_t size = 0; body >> path >> size;) {
    std::string& bytes = bundle.files[path] = std::string(size, '\0');
    body.ignore().read(bytes.data(), std::ssize(bytes));
  }
  bundle.index = AssetIndex::Read(bundle.files[AssetIndex::kFile]);
  bundle.files.erase(AssetIndex::kFile);
  return bundle;
}

}  // namespace

Cache::Cache(fs::path folder) : folder_(std::move(folder)) {
  for (const auto& entry : FilesBelow(folder_, kExtension)) {
    std::error_code gone;  // Another bake may be tidying too.
    if (fs::last_write_time(entry, gone) < fs::file_time_type::clock::now() - kKeepUnused) fs::remove(entry, gone);
  }
}

Bundle Cache::Fetch(std::string_view inputs, const std::function<Bundle()>& make) const {
  const fs::path entry = folder_ / (Hash(inputs) + kExtension);
  try {
    // Marks the entry as used, which keeps it from being tidied away.
    fs::last_write_time(entry, fs::file_time_type::clock::now());
    return Unpack(ReadBytes(entry));
  } catch (const std::exception&) {
    // Missing or damaged: either way it is made anew.
  }
  // Outside the `try`, so what `make` throws reaches the caller and nothing is stored.
  Bundle bundle = make();
  WriteBytes(entry, Pack(bundle));
  return bundle;
}

}  // namespace korva
