#include "engine/assets/assets.h"

#include <zstd.h>

#include <deque>
#include <future>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/app/workers.h"
#include "engine/assets/asset_index.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/toolchain.h"
#include "engine/core/whole_file.h"
#include "engine/skeleton/rig_reader.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Up to here, a window about 640 px wide, the half-size pages are sharp enough.
constexpr float kHighestHalfDensity = 0.6f;
// Of the pages that wait to be loaded ahead, so many are decoded at a time. More would only take memory.
constexpr std::size_t kPagesDecodedAhead = 3;

// A page that cannot be read is logged and left transparent: the game can go on without it.
Bitmap DecodePage(const fs::path& file, Vec2i size) {
  Bitmap bitmap = Bitmap::Transparent(size);
  try {
    const std::string packed = ReadWholeFile(file);
    if (ZSTD_decompress(bitmap.pixels.data(), bitmap.pixels.size(), packed.data(), packed.size()) !=
        bitmap.pixels.size()) {
      throw std::runtime_error(file.string() + " is damaged");
    }
  } catch (const std::exception& error) {
    Log::Error("Pictures are missing: {}", error.what());
    ranges::fill(bitmap.pixels, 0);
  }
  return bitmap;
}

class PageLoader {
 public:
  PageLoader(fs::path file, Vec2i size) : file_(std::move(file)), size_(size) {}
  PageLoader(const PageLoader&) = delete;
  ~PageLoader() {
    if (worker_.joinable()) worker_.join();
  }

  void Prefetch() {
    if (taken_ || ahead_.valid()) return;
    std::packaged_task<Bitmap()> decode([file = file_, size = size_] { return DecodePage(file, size); });
    ahead_ = decode.get_future();
    worker_ = Workers::Start(std::packaged_task<void()>(std::move(decode)));
  }

  bool IsDecoding() const {
    return ahead_.valid() && ahead_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
  }

  Bitmap Take() {
    taken_ = true;
    // Work that waits for the main loop is done here instead, now that the page is wanted.
    if (!ahead_.valid() || (!worker_.joinable() && IsDecoding())) return DecodePage(file_, size_);
    return ahead_.get();
  }

 private:
  fs::path file_;
  Vec2i size_;
  std::future<Bitmap> ahead_;
  std::thread worker_;
  bool taken_ = false;
};

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Page {
  AssetIndex::Page entry;
  TextureRef texture;
  std::shared_ptr<PageLoader> loader;
};

struct Store {
  fs::path folder;
  bool isHalfSize = false;
  ByName<std::vector<Page>> atlases;
  std::deque<Page> waiting;
  ByName<SpriteRef> sprites;
  ByName<ClipRef> clips;
  ByName<RigRef> rigs;
  ByName<Json> tables;
};

PerRun<Store> store;

void UseResolution(bool isHalfSize) {
  store->isHalfSize = isHalfSize;
  store->waiting.clear();  // Those pages load when they are first drawn.
  for (auto& [atlas, pages] : store->atlases) {
    for (Page& page : pages) {
      const Vec2i size = isHalfSize ? page.entry.size / 2 : page.entry.size;
      page.loader = std::make_shared<PageLoader>(store->folder / page.entry.File(isHalfSize), size);
      page.texture->Replace(size, [loader = page.loader] { return loader->Take(); });
    }
  }
}

[[noreturn]] void Unknown(std::string_view kind, std::string_view name) {
  throw std::runtime_error(
      fmt::format("Unknown {} \"{}\"{}", kind, name, store->folder.empty() ? ": no assets are open" : ""));
}

template <class T>
const T& Find(const ByName<T>& items, std::string_view kind, std::string_view name) {
  const auto found = items.find(name);
  if (found == items.end()) Unknown(kind, name);
  return found->second;
}

// The text of rigs/NAME.json or tables/NAME.json.
std::string TextOf(std::string_view kind, std::string_view name) {
  const fs::path file = store->folder / fmt::format("{}s/{}.json", kind, name);
  if (store->folder.empty() || !fs::exists(file)) Unknown(kind, name);
  return ReadWholeFile(file);
}

void DecodeAhead() {
  for (std::size_t i = 0; i < std::min(kPagesDecodedAhead, store->waiting.size()); ++i)
    store->waiting[i].loader->Prefetch();
}

}  // namespace

void Assets::Open(const fs::path& folder, float density) {
  AssetIndex index;
  try {
    index = AssetIndex::Read(ReadWholeFile(folder / AssetIndex::kFile));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("The baked assets are missing ({}). Run ./play to bake them.", error.what()));
  }
  store = Store{folder};
  std::vector<TextureRef> textures;
  for (const auto& page : index.pages) {
    store->atlases[page.atlas].push_back({page, textures.emplace_back(std::make_shared<Texture>(page.size))});
  }
  // A folder baked for a download may hold the full-size pages alone.
  const bool hasHalfPages = index.pages.empty() || fs::exists(folder / index.pages.front().File(true));
  UseResolution(hasHalfPages && density <= kHighestHalfDensity);
  for (const auto& picture : index.pictures) {
    store->sprites[picture.name] = std::make_shared<korva::Sprite>(korva::Sprite{.name = picture.name,
                                                                                 .size = picture.size,
                                                                                 .pivot = picture.pivot,
                                                                                 .border = picture.border,
                                                                                 .opaque = picture.opaque,
                                                                                 .uv = picture.uv,
                                                                                 .texture = textures[picture.page]});
  }
  for (const auto& clip : index.clips) {
    store->clips[clip.name] = std::make_shared<AudioClip>(AudioClip{clip.name, folder / clip.file, clip.length});
  }
}

void Assets::KeepSharp(float density) {
  if (store->isHalfSize && density > kHighestHalfDensity) UseResolution(false);
}

SpriteRef Assets::Sprite(std::string_view name) { return Find(store->sprites, "picture", name); }

ClipRef Assets::Clip(std::string_view name) { return Find(store->clips, "clip", name); }

RigRef Assets::Rig(std::string_view name) {
  if (!store->rigs.contains(name)) {
    const auto source = [](const std::string& file) { return TextOf("rig", file); };
    store->rigs.emplace(name, std::make_shared<korva::Rig>(ReadRig(std::string(name), source)));
  }
  return Find(store->rigs, "rig", name);
}

const Json& Assets::Table(std::string_view name) {
  if (!store->tables.contains(name)) store->tables.emplace(name, Json::parse(TextOf("table", name)));
  return Find(store->tables, "table", name);
}

void Assets::Prefetch(std::string_view atlas) {
  for (const Page& page : Find(store->atlases, "atlas", atlas)) {
    if (ranges::count(store->waiting, page.texture, &Page::texture) == 0) store->waiting.push_back(page);
  }
  DecodeAhead();
}

void Assets::UploadAhead() {
  if (store->waiting.empty() || store->waiting.front().loader->IsDecoding()) return;
  store->waiting.front().texture->Upload();
  store->waiting.pop_front();
  DecodeAhead();
}

}  // namespace korva
