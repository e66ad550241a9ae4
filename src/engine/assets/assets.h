// The baked assets, by name. What is loaded stays for the run, so that a scene reload reads nothing again.
// An unknown name throws.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/graphics/sprite.h"

namespace korva {

class AudioClip;
class PictureDecoder;
class Rig;
using ClipRef = std::shared_ptr<const AudioClip>;
using RigRef = std::shared_ptr<const Rig>;

namespace Assets {

// Chooses the resolution of the pictures by `density` (window pixels to a screen pixel). Throws, saying what to do,
// when the folder holds no baked assets. Where the machine decodes `pictures` itself, pages kept in its form are read
// in that form.
void Open(const std::filesystem::path& folder, float density, std::shared_ptr<PictureDecoder> pictures = nullptr);
// For App: changes to the full resolution once the window has grown to need it. It never goes back, so dragging a
// window's edge reloads nothing twice.
void KeepSharp(float density);

SpriteRef Sprite(std::string_view name);
RigRef Rig(std::string_view name);
ClipRef Clip(std::string_view name);
const Json& Table(std::string_view name);
// The texture of an atlas's page, by its number within the atlas; throws for one that does not exist.
TextureRef PageTexture(std::string_view atlas, int number);

// Has an atlas loaded ahead of its first drawing: it is decoded in the background, and then waits for AfterFrame.
void Prefetch(std::string_view atlas);
// The same for the page that holds a picture.
void Prefetch(const korva::Sprite& sprite);
// While a curtain hides the screen, each frame: has the pages among `textures`, which the screen that it will show
// draws, loaded ahead of all others, and lets go sooner the pages that it will not show. Returns whether they all are
// whole on the device already, and nothing else asked for is still to come.
bool LoadAhead(std::span<Texture* const> textures);
// For each frame that is shown. Uploads a band of one page at most, so that no frame pays for a whole one, and lets
// go the pages that no screen has drawn for a while (see assets.cpp), so that the device holds what the screens
// need rather than all that was ever drawn. Behind the waiting sign or a curtain, `isWaitedOn`, the band is wider:
// the frame draws little else, and the player waits for it.
void AfterFrame(bool isWaitedOn = false);
// The atlas pages that the device holds now, as `atlas-number`, and their bytes. For tests and for measuring.
struct PageOnDevice {
  std::string name;
  std::size_t bytes = 0;
};
std::vector<PageOnDevice> PagesOnDevice();
// Bytes of textures on the device beyond which the pages drawn longest ago are let go before they would be otherwise.
// Open sets it to what a phone's browser tab bears beside the rest of the game.
void SetTextureBudget(std::size_t bytes);

// Where the platform downloads the assets while the game runs, the folder's `arriving.txt` lists the files still on
// their way, a path a line. Until its page has arrived and reached the device, a picture draws nothing and the frame
// is covered; an effect that is played holds the game until it can be heard, and music starts once it is there.
inline constexpr char kArrivingFile[] = "arriving.txt";
// `file` is counted from the folder. A file that was not awaited is ignored.
void Arrive(std::string_view file);
bool HasArrived(const std::filesystem::path& file);
// For AudioSource: an effect that can't be heard yet.
void Hold(const AudioClip& clip);
// While an effect that was played is on its way. Pictures hold the frame as they are drawn (Texture::isAwaited).
bool IsHolding();
// What the screen waits for: the files, counted from the folder, of the effects held and of the pages drawn while on
// their way or not yet on the device. For tests and for measuring a download.
std::vector<std::string> Awaited();

}  // namespace Assets
}  // namespace korva
