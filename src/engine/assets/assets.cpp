#include "engine/assets/assets.h"

#include <zstd.h>

#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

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
// Of a page loaded ahead, so many bytes go to the device in a frame: a few ms on software GL.
constexpr std::size_t kBytesUploadedAhead = std::size_t{4} << 20;

// Decodes a page a slice at a time, so that where the work waits for the main loop, no frame pays for a whole page.
// A page that cannot be read is logged and left transparent: the game can go on without it.
class PageDecoder {
 public:
  PageDecoder(fs::path file, Vec2i size) : file_(std::move(file)), bitmap_{size, {}} {}

  // Returns true once the page is whole, or has been given up.
  bool Step() {
    try {
      return DecodeSlice();
    } catch (const std::exception& error) {
      Log::Error("Pictures are missing: {}", error.what());
      bitmap_ = Bitmap::Transparent(bitmap_.size);
      stream_.reset();
      return true;
    }
  }

  // Once Step has returned true.
  Bitmap Take() { return std::move(bitmap_); }

 private:
  using Stream = std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)>;

  std::size_t Bytes() const { return std::size_t{4} * bitmap_.size.x * bitmap_.size.y; }

  [[noreturn]] void Damaged() const { throw std::runtime_error(file_.string() + " is damaged"); }

  bool DecodeSlice() {
    if (!stream_) {
      packed_ = ReadWholeFile(file_);
      input_ = {packed_.data(), packed_.size(), 0};
      stream_ = Stream(ZSTD_createDStream(), ZSTD_freeDStream);
      bitmap_.pixels.reserve(Bytes());  // So that the pixels stay where they are as the slices come.
    }
    std::vector<std::uint8_t>& pixels = bitmap_.pixels;
    const std::size_t decoded = pixels.size();
    pixels.resize(std::min(Bytes(), decoded + kSliceBytes));
    ZSTD_outBuffer output{pixels.data(), pixels.size(), decoded};
    for (;;) {
      const std::size_t read = input_.pos, written = output.pos;
      const std::size_t left = ZSTD_decompressStream(stream_.get(), &output, &input_);
      if (ZSTD_isError(left)) Damaged();
      if (left == 0) {
        if (output.pos != Bytes() || input_.pos != input_.size) Damaged();
        stream_.reset();
        packed_ = {};
        return true;
      }
      // No way on: the file ends too soon, or holds more than the page.
      if (input_.pos == read && output.pos == written) Damaged();
      if (output.pos == output.size && output.size < Bytes()) return false;
    }
  }

  // Of pixels, about as much as a slow machine decodes in a few ms.
  static constexpr std::size_t kSliceBytes = std::size_t{2} << 20;

  fs::path file_;
  Bitmap bitmap_;
  std::string packed_;
  ZSTD_inBuffer input_{};
  Stream stream_{nullptr, ZSTD_freeDStream};
};

class PageLoader {
 public:
  PageLoader(fs::path file, Vec2i size) : file_(std::move(file)), size_(size) {}
  PageLoader(const PageLoader&) = delete;

  const fs::path& file() const { return file_; }

  void Prefetch() {
    if (taken_ || decoder_) return;
    decoder_ = std::make_shared<PageDecoder>(file_, size_);
    worker_ = Worker([decoder = decoder_] { return decoder->Step(); });
  }

  bool IsDecoding() const { return decoder_ && !worker_.IsDone(); }

  // Each time the texture is loaded, as again on another run's device.
  Bitmap Take() {
    if (decoder_ && !std::exchange(taken_, true)) {
      worker_.Finish();  // Work that waits for the main loop is finished here, now that the page is wanted.
      return decoder_->Take();
    }
    taken_ = true;
    PageDecoder decoder(file_, size_);
    while (!decoder.Step()) continue;
    return decoder.Take();
  }

 private:
  fs::path file_;
  Vec2i size_;
  std::shared_ptr<PageDecoder> decoder_;
  Worker worker_;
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
  std::set<fs::path> arriving, held;
  std::vector<Page> asked;  // Asked for ahead while on their way.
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
      const fs::path file = store->folder / page.entry.File(isHalfSize);
      page.loader = std::make_shared<PageLoader>(file, size);
      page.texture->Replace(size, [loader = page.loader] { return loader->Take(); });
      page.texture->isAwaited = store->arriving.contains(file);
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

bool IsArriving(const Page& page) { return store->arriving.contains(page.loader->file()); }

// A page that is loaded already leaves the queue at its turn, at no cost. One on its way joins the queue once there.
void Wait(const Page& page) {
  if (IsArriving(page)) {
    if (ranges::count(store->asked, page.texture, &Page::texture) == 0) store->asked.push_back(page);
    return;
  }
  if (ranges::count(store->waiting, page.texture, &Page::texture) == 0) store->waiting.push_back(page);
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
  if (const fs::path list = folder / kArrivingFile; fs::exists(list)) {
    std::istringstream lines(ReadWholeFile(list));
    for (std::string file; std::getline(lines, file);) {
      if (!file.empty()) store->arriving.insert(folder / file);
    }
  }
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
  for (const Page& page : Find(store->atlases, "atlas", atlas)) Wait(page);
  DecodeAhead();
}

void Assets::Prefetch(const korva::Sprite& sprite) {
  for (const auto& [atlas, pages] : store->atlases) {
    for (const Page& page : pages) {
      if (page.texture == sprite.texture) Wait(page);
    }
  }
  DecodeAhead();
}

void Assets::UploadAhead() {
  if (store->waiting.empty() || store->waiting.front().loader->IsDecoding()) return;
  if (!store->waiting.front().texture->UploadPart(kBytesUploadedAhead)) return;
  store->waiting.front().texture->isAwaited = false;
  store->waiting.pop_front();
  DecodeAhead();
}

}  // namespace korva

namespace korva {

void Assets::Arrive(std::string_view file) {
  const fs::path path = store->folder / file;
  if (!store->arriving.erase(path)) return;
  store->held.erase(path);
  for (auto& [atlas, pages] : store->atlases) {
    for (Page& page : pages) {
      if (page.loader->file() != path) continue;
      const auto asked = ranges::find(store->asked, page.texture, &Page::texture);
      // A page that was drawn or asked for stays covered until it is on the device; any other loads when first drawn.
      if (asked != store->asked.end() || page.texture->isWanted) {
        Wait(page);
      } else {
        page.texture->isAwaited = false;
      }
      if (asked != store->asked.end()) store->asked.erase(asked);
    }
  }
  DecodeAhead();
}

bool Assets::HasArrived(const fs::path& file) { return !store->arriving.contains(file); }

void Assets::Hold(const AudioClip& clip) {
  if (!HasArrived(clip.file)) store->held.insert(clip.file);
}

bool Assets::IsHolding() { return !store->held.empty(); }

}  // namespace korva
