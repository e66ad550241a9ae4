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

// Has an atlas loaded ahead of its first drawing: it is decoded in the background, and then waits for UploadAhead.
void Prefetch(std::string_view atlas);
// The same for the page that holds a picture.
void Prefetch(const korva::Sprite& sprite);
// For each frame that is shown. Uploads a band of one page at most, so that no frame pays for a whole one.
void UploadAhead();

}  // namespace Assets
}  // namespace korva
