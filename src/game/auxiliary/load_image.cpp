/*
 * Start tries the file and settles which of the two objects is seen, while LoadPNG finds, reads
 * and decodes it.
 */
#include "game/auxiliary/load_image.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/graphics/png.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"
#include "engine/ui/raw_image.h"

namespace korva {
namespace {

std::filesystem::path PictureFolder() {
  if (!World::IsEditing()) return Storage::DataFolder();
  // The ".." is resolved in the text alone: "a/Data/../Snapshots" becomes "a/Snapshots".
  const std::filesystem::path folder = (Storage::DataFolder() / "../Snapshots").lexically_normal();
  Storage::Files().MakeFolder(folder);
  return folder;
}

}  // namespace

void LoadImage::Start() {
  // Hidden up front, so the default does not show along with a picture that loads.
  if (imgaeDefault) imgaeDefault->SetActive(false);
  if (!rawImage) return;
  if (TextureRef picture = LoadPNG()) {
    rawImage->texture = std::move(picture);
    return;
  }
  if (imgaeDefault) imgaeDefault->SetActive(true);
  // Without a texture the raw image is switched off, leaving just the default.
  rawImage->SetEnabled(false);
}

TextureRef LoadImage::LoadPNG() {
  filepath = Storage::PathWithin(PictureFolder(), fileName);
  std::optional<std::string> bytes;
  try {
    bytes = Storage::Files().Read(filepath);
  } catch (const std::system_error&) {
    Log::Error("File not found: {}", filepath);
    throw;
  }
  // A missing file is an ordinary case and is not logged, unlike bytes that do not decode.
  if (!bytes) return nullptr;
  if (std::optional<Bitmap> bitmap = DecodePng(*bytes)) return std::make_shared<Texture>(std::move(*bitmap));
  Log::Error("{} is no whole PNG picture of at most {} pixels a side", filepath, kLargestPngSide);
  return nullptr;
}

}  // namespace korva
