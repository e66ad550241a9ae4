/*
 * Checks how a loader turns a PNG file name into a shown texture or falls back to a default
 * object. Each fallback or success case writes files into storage, lets Start run a loader for one
 * frame, and then looks at its image and default object. The last test calls LoadPNG directly,
 * with a file system made to fail.
 */
#include "game/auxiliary/load_image.h"

#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "engine/ui/raw_image.h"
#include "support/app_test.h"
#include "support/failing_files.h"

namespace korva {
namespace {

class LoadImageTest : public AppTest {
 protected:
  static std::string Png(Vec2i size) { return EncodePng(Bitmap::Transparent(size)); }

  // The fields are set before Step, because that frame does the loading.
  Ref<LoadImage> Start(const std::string& fileName) {
    const auto loader = Make<LoadImage>();
    loader->rawImage = Make<RawImage>();
    loader->imgaeDefault = Object::Create("Default");
    loader->fileName = fileName;
    Step();
    return loader;
  }
};

TEST_F(LoadImageTest, ShowsThePictureAtItsOwnSize) {
  Storage::Files().Write("data/plate.png", Png({5, 3}));
  const auto loader = Start("plate.png");
  EXPECT_EQ(loader->rawImage->texture->size(), Vec2i(5, 3));
  EXPECT_FALSE(loader->imgaeDefault->IsActiveSelf());
}

TEST_F(LoadImageTest, ShowsTheDefaultForAMissingTruncatedOrEnormousPicture) {
  const std::string whole = Png({64, 64});
  Storage::Files().Write("data/cut.png", whole.substr(0, whole.size() / 2));
  Storage::Files().Write("data/enormous.png", Png({100'000, 1}));
  for (const std::string name : {"missing.png", "cut.png", "enormous.png"}) {
    const auto loader = Start(name);
    // A missing file shows the default without this error; only files that exist but cannot be
    // decoded are reported.
    if (name != "missing.png") ExpectError(name + " is no whole PNG");
    EXPECT_TRUE(loader->imgaeDefault->IsActiveSelf()) << name;
    EXPECT_FALSE(loader->rawImage->IsEnabled()) << name;
  }
}

TEST_F(LoadImageTest, ReadsBesideTheDataFolderOnlyInEditMode) {
  Storage::Files().Write("Snapshots/plate.png", Png({2, 2}));
  // This path resolves to the file just written, so the refusal is not for want of a file.
  const auto loader = Start("../Snapshots/plate.png");
  ExpectError("leads out of");
  EXPECT_FALSE(loader->rawImage->texture);

  World::SetEditing(true);
  loader->fileName = "plate.png";
  // Nothing was written to data/plate.png, so success means that edit mode reads from Snapshots.
  EXPECT_TRUE(loader->LoadPNG());
}

TEST_F(LoadImageTest, PassesOnAFailureToRead) {
  const auto files = std::make_shared<FailingFiles>();
  platform.files = files;
  Relaunch();
  files->FailAt(0);
  const auto loader = Make<LoadImage>();
  loader->fileName = "plate.png";
  EXPECT_THROW(loader->LoadPNG(), std::system_error);
  ExpectError("File not found: data/plate.png");
}

}  // namespace
}  // namespace korva
