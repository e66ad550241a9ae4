#include "engine/assets/assets.h"

#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/app/workers.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/page_decoders.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/toolchain.h"
#include "engine/core/whole_file.h"
#include "engine/scene/time.h"
#include "engine/skeleton/rig_reader.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Up to here, a window about 640 px wide, the half-size pages are sharp enough.
constexpr float kHighestHalfDensity = 0.6f;
// Of the pages that wait to be loaded ahead, so many are decoded at a time. More would only take memory.
constexpr std::size_t kPagesDecodedAhead = 3;
// Of a page loaded ahead, so many bytes go to the device in a frame: a few ms on software GL.
constexpr std::size_t kBytesUploadedAhead = std::size_t{4} << 20, kBytesUploadedWaitedOn = std::size_t{12} << 20;
// A page that nothing has drawn for so long is let go: its pixels leave the device, and come back from the file when
// it is next drawn or asked for. What a day goes through again and again stays.
constexpr double kLongestUnused = 60;
// Beyond so many bytes of textures on the device, the pages drawn longest ago are let go sooner...
constexpr std::size_t kUsualTextureBudget = std::size_t{104} << 20;
// ...but none that was drawn so lately, as it belongs to what the screen shows, or showed a moment ago, nor one that
// was asked for and not drawn since, as its screen is on the way. A large page takes longer to come back, so it
// counts as drawn later, by so many seconds a megabyte.
constexpr double kShortestRest = 2, kRestPerMegabyte = 0.5;
// A page asked for ahead is counted as on its screen's way for so long after it was asked for or reached the device.
// Past that, over the budget, it is no longer uploaded, and rests like any other once there.
constexpr double kAskLasts = 10;

class PageLoader {
 public:
  using MakeDecoder = std::function<std::unique_ptr<PageDecoder>()>;

  // `files` are those that the page is read from.
  PageLoader(std::vector<fs::path> files, MakeDecoder make) : files_(std::move(files)), make_(std::move(make)) {}
  PageLoader(const PageLoader&) = delete;

  const std::vector<fs::path>& files() const { return files_; }

  void Prefetch() {
    if (taken_ || decoder_) return;
    decoder_ = make_();
    worker_ = Worker([decoder = decoder_] { return decoder->Step(); });
  }

  bool IsDecoding() const { return decoder_ && !worker_.IsDone(); }

  // Once the texture has let its pixels go: the next Prefetch decodes them again in the background.
  void Forget() {
    if (IsDecoding()) return;
    decoder_.reset();
    taken_ = false;
  }

  // Each time the texture is loaded, as again on another run's device. Nothing, while the page can't be finished
  // now: its decoding goes on in the background meanwhile.
  Bitmap Take() {
    if (taken_) {
      decoder_.reset();
      taken_ = false;
    }
    Prefetch();
    if (!decoder_->CanFinishNow()) return {};
    decoder_->Hurry();
    worker_.Finish();  // Work that waits for the main loop is finished here, now that the page is wanted.
    taken_ = true;
    return decoder_->Take();
  }

 private:
  std::vector<fs::path> files_;
  MakeDecoder make_;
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
  // Whether it is still drawn: the texture's uses when last looked at, and the time when they last changed.
  std::uint64_t uses = 0;
  double usedAt = 0;
  bool isAskedFor = false;
  double askedAt = 0;
};

bool IsAskedFor(const Page& page, double now) { return page.isAskedFor && now - page.askedAt <= kAskLasts; }

struct Store {
  fs::path folder;
  std::shared_ptr<PictureDecoder> pictures;
  bool isHalfSize = false;
  ByName<std::vector<Page>> atlases;
  std::deque<Page*> waiting;  // Into `atlases`, which stay as they are once open.
  std::set<fs::path> arriving, held;
  std::vector<Page*> asked;  // Asked for ahead while on their way.
  double curtainedAt = -1;   // When a curtain last hid the screen.
  std::size_t textureBudget = kUsualTextureBudget;
  ByName<SpriteRef> sprites;
  ByName<ClipRef> clips;
  ByName<RigRef> rigs;
  ByName<Json> tables;
};

PerRun<Store> store;

// The machine's own form where it has one for the page, as a browser does.
std::shared_ptr<PageLoader> LoaderOf(const AssetIndex::Page& page, bool isHalfSize) {
  const auto isThere = [](const fs::path& file) { return fs::exists(file) || store->arriving.contains(file); };
  const fs::path colour = store->folder / page.ColourFile(), grey = store->folder / page.GreyAlphaFile();
  if (!isHalfSize && store->pictures && isThere(colour)) {
    const fs::path alpha = isThere(grey) ? grey : store->folder / page.AlphaFile();
    return std::make_shared<PageLoader>(std::vector{colour, alpha}, [=, size = page.size, pictures = store->pictures] {
      return DecodeColourPage(colour, alpha, size, pictures);
    });
  }
  const fs::path file = store->folder / page.File(isHalfSize);
  return std::make_shared<PageLoader>(std::vector{file}, [file, size = isHalfSize ? page.size / 2 : page.size] {
    return DecodePackedPage(file, size);
  });
}

bool IsArriving(const PageLoader& loader) {
  return ranges::any_of(loader.files(), [](const fs::path& file) { return store->arriving.contains(file); });
}

// A page's loading, which first makes room for it.
Bitmap Load(PageLoader& loader, std::size_t bytes);

void UseResolution(bool isHalfSize) {
  store->isHalfSize = isHalfSize;
  store->waiting.clear();  // Those pages load when they are first drawn.
  for (auto& [atlas, pages] : store->atlases) {
    for (Page& page : pages) {
      const Vec2i size = isHalfSize ? page.entry.size / 2 : page.entry.size;
      page.loader = LoaderOf(page.entry, isHalfSize);
      page.texture->Replace(
          size, [loader = page.loader, bytes = std::size_t{4} * size.x * size.y] { return Load(*loader, bytes); });
      page.texture->isAwaited = IsArriving(*page.loader);
    }
  }
}

[[noreturn]] void Unknown(std::string_view kind, std::string_view name) {
  throw std::runtime_error(
      fmt::format("Unknown {} \"{}\"{}", kind, name, store->folder.empty() ? ": no assets are open" : ""));
}

template <class Items>
auto& Find(Items& items, std::string_view kind, std::string_view name) {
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

// A page that is loaded already leaves the queue at its turn, at no cost. One that a screen needs now goes first; one
// on its way joins the queue once there.
enum class Turn { kLast, kFirst };
void Wait(Page& page, Turn turn = Turn::kLast) {
  page.isAskedFor = true;
  page.askedAt = Time::UnscaledNow();
  if (IsArriving(*page.loader)) {
    if (ranges::count(store->asked, &page) == 0) store->asked.push_back(&page);
    return;
  }
  const auto found = ranges::find(store->waiting, &page);
  if (found != store->waiting.end() && (turn == Turn::kLast || found == store->waiting.begin())) return;
  if (found != store->waiting.end()) store->waiting.erase(found);
  turn == Turn::kFirst ? store->waiting.push_front(&page) : store->waiting.push_back(&page);
}

void DecodeAhead() {
  for (std::size_t i = 0; i < std::min(kPagesDecodedAhead, store->waiting.size()); ++i)
    store->waiting[i]->loader->Prefetch();
}

// Notes which pages were drawn since the last frame, and lets go those that have rested too long, or, beyond the
// budget, those that have rested longest. `incoming` are the bytes of a page that is coming to the device outside the
// queue.
void LetGoUnused(std::size_t incoming = 0) {
  const double now = Time::UnscaledNow();
  std::vector<Page*> resting;
  // What is on its way counts already, so that room is made before it comes rather than after.
  std::size_t bytes = Texture::BytesInUse() + incoming;
  for (const Page* page : store->waiting) bytes += page->texture->IsOnDevice() ? 0 : page->texture->Bytes();
  // Behind a curtain, what it will not show rests already: the screen that drew it is gone. The game stands still
  // there, so its clock would never say so.
  const bool isCurtained = store->curtainedAt == now;
  for (auto& [atlas, pages] : store->atlases) {
    for (Page& page : pages) {
      const Texture& texture = *page.texture;
      if (texture.uses() != page.uses) {
        page.uses = texture.uses();
        page.usedAt = now;
        page.isAskedFor = false;
      }
      if (!texture.IsOnDevice() || ranges::count(store->waiting, &page)) continue;
      if (now - page.usedAt > kShortestRest || (isCurtained && page.usedAt < now)) resting.push_back(&page);
    }
  }
  const auto keptUntil = [](const Page* page) {
    return page->usedAt + kRestPerMegabyte * static_cast<double>(page->texture->Bytes()) / (1 << 20);
  };
  ranges::sort(resting, {}, keptUntil);
  for (Page* page : resting) {
    const bool isLongUnused = now - page->usedAt > kLongestUnused;
    if (!isLongUnused && (bytes <= store->textureBudget || IsAskedFor(*page, now))) continue;
    if (!page->texture->LetGo()) continue;
    page->loader->Forget();
    page->isAskedFor = false;
    bytes -= page->texture->Bytes();
  }
}

// A page that is drawn before it was loaded ahead comes to the device whole, in the frame that draws it: room is made
// for it first, as for one from the queue. The frame is being painted meanwhile, but a page that it has drawn already
// counts as drawn now and stays; one that has rested and that the frame is yet to draw comes back whole when it is.
Bitmap Load(PageLoader& loader, std::size_t bytes) {
  if (!ranges::any_of(store->waiting, [&](const Page* page) { return page->loader.get() == &loader; }))
    LetGoUnused(bytes);
  return loader.Take();
}

// A page whose ask has lapsed before its turn came, as when no frame was drawn meanwhile, leaves the queue rather than
// take room that the device does not have. One that a picture waits for keeps its turn.
void DropLapsedAsks(double now) {
  while (!store->waiting.empty()) {
    Page& page = *store->waiting.front();
    const Texture& texture = *page.texture;
    if (IsAskedFor(page, now) || texture.isAwaited || texture.isWanted || texture.IsOnDevice() ||
        Texture::BytesInUse() + texture.Bytes() <= store->textureBudget) {
      return;
    }
    page.isAskedFor = false;
    page.loader->Forget();
    store->waiting.pop_front();
    DecodeAhead();
  }
}

}  // namespace

void Assets::Open(const fs::path& folder, float density, std::shared_ptr<PictureDecoder> pictures) {
  AssetIndex index;
  try {
    index = AssetIndex::Read(ReadWholeFile(folder / AssetIndex::kFile));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("The baked assets are missing ({}). Run ./play to bake them.", error.what()));
  }
  store = Store{folder, std::move(pictures)};
  if (const fs::path list = folder / kArrivingFile; fs::exists(list)) {
    const std::string lines = ReadWholeFile(list);
    for (std::size_t start = 0; start < lines.size();) {
      const std::size_t end = std::min(lines.find('\n', start), lines.size());
      if (end > start) store->arriving.insert(folder / lines.substr(start, end - start));
      start = end + 1;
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

TextureRef Assets::PageTexture(std::string_view atlas, int number) {
  const std::vector<Page>& pages = Find(store->atlases, "atlas", atlas);
  if (number < 0 || number >= static_cast<int>(pages.size())) Unknown("page", fmt::format("{}-{}", atlas, number));
  return pages[number].texture;
}

void Assets::Prefetch(std::string_view atlas) {
  for (Page& page : Find(store->atlases, "atlas", atlas)) Wait(page);
  DecodeAhead();
}

void Assets::Prefetch(const korva::Sprite& sprite) {
  for (auto& [atlas, pages] : store->atlases) {
    for (Page& page : pages) {
      if (page.texture == sprite.texture) Wait(page);
    }
  }
  DecodeAhead();
}

bool Assets::LoadAhead(std::span<Texture* const> textures) {
  store->curtainedAt = Time::UnscaledNow();
  bool isReady = true;
  for (auto& [atlas, pages] : store->atlases) {
    for (Page& page : pages) {
      if (ranges::count(textures, page.texture.get()) == 0) continue;
      page.usedAt = Time::UnscaledNow();  // As good as drawn: the screen that shows it is about to.
      if (page.texture->IsReady()) continue;
      Wait(page, Turn::kFirst);
      isReady = false;
    }
  }
  DecodeAhead();
  return isReady && store->waiting.empty();
}

std::vector<Assets::PageOnDevice> Assets::PagesOnDevice() {
  std::vector<PageOnDevice> onDevice;
  for (const auto& [atlas, pages] : store->atlases) {
    for (const Page& page : pages) {
      if (page.texture->IsOnDevice())
        onDevice.push_back({fmt::format("{}-{}", atlas, page.entry.number), page.texture->Bytes()});
    }
  }
  return onDevice;
}

void Assets::SetTextureBudget(std::size_t bytes) { store->textureBudget = bytes; }

void Assets::AfterFrame(bool isWaitedOn) {
  const double now = Time::UnscaledNow();
  DropLapsedAsks(now);
  LetGoUnused();
  // A page drawn before the machine could decode it waits first in the queue, covered meanwhile.
  for (auto& [atlas, pages] : store->atlases) {
    for (Page& page : pages) {
      if (page.texture->isAwaited && page.texture->isWanted && !IsArriving(*page.loader)) Wait(page, Turn::kFirst);
    }
  }
  if (store->waiting.empty() || store->waiting.front()->loader->IsDecoding()) return;
  Page& page = *store->waiting.front();
  if (!page.texture->UploadPart(isWaitedOn ? kBytesUploadedWaitedOn : kBytesUploadedAhead)) return;
  page.texture->isAwaited = false;
  page.usedAt = page.askedAt = now;  // Asked for: the screen that wants it is on its way.
  store->waiting.pop_front();
  DecodeAhead();
}

}  // namespace korva

namespace korva {

void Assets::Arrive(std::string_view file) {
  const fs::path path = store->folder / file;
  if (!store->arriving.erase(path)) return;
  store->held.erase(path);
  if (store->pictures && path.extension() == ".avif") store->pictures->Prepare(path);
  for (auto& [atlas, pages] : store->atlases) {
    for (Page& page : pages) {
      // A page read from two files has come once both have.
      const auto& files = page.loader->files();
      if (ranges::find(files, path) == files.end() || IsArriving(*page.loader)) continue;
      const auto asked = ranges::find(store->asked, &page);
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

std::vector<std::string> Assets::Awaited() {
  std::vector<std::string> files;
  const auto add = [&](const fs::path& file) {
    files.push_back(file.lexically_relative(store->folder).generic_string());
  };
  for (const fs::path& file : store->held) add(file);
  for (const auto& [atlas, pages] : store->atlases) {
    for (const Page& page : pages) {
      if (!page.texture->isAwaited || !page.texture->isWanted) continue;
      for (const fs::path& file : page.loader->files()) add(file);
    }
  }
  return files;
}

}  // namespace korva
