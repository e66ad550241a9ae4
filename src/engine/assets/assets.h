// The baked assets, by name. What is loaded stays for the run, so that a scene reload reads nothing again.
// An unknown name throws.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/json.h"
#include "engine/graphics/sprite.h"

namespace korva {

class AudioClip;
class Rig;
using ClipRef = std::shared_ptr<const AudioClip>;
using RigRef = std::shared_ptr<const Rig>;

namespace Assets {

// Chooses the resolution of the pictures by `density` (window pixels to a screen pixel). Throws, saying what to do,
// when the folder holds no baked assets.
void Open(const std::filesystem::path& folder, float density);
// For App: changes to the full resolution once the window has grown to need it. It never goes back, so dragging a
// window's edge reloads nothing twice.
void KeepSharp(float density);

SpriteRef Sprite(std::string_view name);
RigRef Rig(std::string_view name);
ClipRef Clip(std::string_view name);
const Json& Table(std::string_view name);

// Has an atlas loaded ahead of its first drawing: it is decoded in the background, and then waits for UploadAhead.
void Prefetch(std::string_view atlas);
// The same for the page that holds a picture.
void Prefetch(const korva::Sprite& sprite);
// For each frame that is shown. Uploads a band of one page at most, so that no frame pays for a whole one.
void UploadAhead();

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

}  // namespace Assets
}  // namespace korva
