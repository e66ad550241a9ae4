#include "platform/gl_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/scene/screen.h"
#include "platform/opaque_texels.h"
#include "platform/redraw_area.h"

namespace korva {
namespace {

// `view` takes pixels to clip space. Texture targets are drawn upside down, so that like every texture they have
// their top row first.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec4 view;
out vec2 pictureUv, maskUv;
out vec4 tint;
void main() {
  gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
  pictureUv = uv;
  maskUv = vec2(0.0, 1.0) + position * abs(view.xy) * vec2(0.5, -0.5);
  tint = color;
})";

// Without a GPU the time goes on filling pixels, so this one does nothing that it need not.
constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 pictureUv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, pictureUv) * tint; })";

constexpr const char* kMaskedShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture, mask;
uniform float outside;
in vec2 pictureUv, maskUv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, pictureUv) * tint * abs(outside - texture(mask, maskUv).a); })";

class Program {
 public:
  explicit Program(const char* fragmentShader) : id_(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, kVertexShader);
    Attach(GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(id_);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
      char reason[256] = "";
      glGetProgramInfoLog(id_, sizeof reason, nullptr, reason);
      throw std::runtime_error(std::string("OpenGL ES 3 refuses the shaders; update the graphics driver. ") + reason);
    }
    viewAt_ = glGetUniformLocation(id_, "view");
    outsideAt_ = glGetUniformLocation(id_, "outside");
    glUseProgram(id_);
    glUniform1i(glGetUniformLocation(id_, "mask"), 1);
  }
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(id_); }

  // Makes it the program in use, unless it is already, and sets what differs of its uniforms.
  void Use(const Vec4& view, bool showsOutside, GLuint& programInUse) {
    if (std::exchange(programInUse, id_) != id_) glUseProgram(id_);
    if (std::exchange(view_, view) != view) glUniform4fv(viewAt_, 1, &view.x);
    if (std::exchange(showsOutside_, showsOutside) != showsOutside) glUniform1f(outsideAt_, showsOutside);
  }

 private:
  void Attach(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(id_, shader);
    glDeleteShader(shader);
  }

  GLuint id_;
  GLint viewAt_ = -1, outsideAt_ = -1;
  std::optional<Vec4> view_;  // As last set.
  std::optional<bool> showsOutside_;
};

GLuint NameOf(TextureId texture) { return static_cast<GLuint>(texture); }

// What the window is given, held back until the frame is complete.
struct WindowClear {
  Vec4 color;
  std::optional<Rect> area;
  std::size_t quadsBefore = 0;  // Of the frame's quads, those held before it.
  // Alike where it clears to the same colour; its place among the quads is left out.
  bool operator==(const WindowClear& other) const { return color == other.color && area == other.area; }
};
struct WindowPass {
  Rect viewport;
  TextureId mask;
  std::vector<DeviceQuad> quads;
  std::vector<DrawCall> calls;
  std::vector<std::size_t> heldAt;  // Where the first quad of each call is among the frame's.
};
using WindowStep = std::variant<WindowClear, WindowPass>;

class GlDevice final : public GraphicsDevice {
 public:
  explicit GlDevice(bool windowKeepsPicture) : keepsWindow_(windowKeepsPicture) {
    glGenFramebuffers(1, &framebuffer_);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(2, buffers_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    const auto attribute = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(DeviceVertex),
                            reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(DeviceVertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(DeviceVertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  ~GlDevice() override {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (const auto& [name, size] : sizes_) glDeleteTextures(1, &name);
    glDeleteBuffers(2, buffers_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteFramebuffers(1, &framebuffer_);
  }

  TextureId CreateTexture(Vec2i size, const std::uint8_t* pixels, bool repeats) override {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    sizes_[name] = size;
    contents_[name] = ++uniqueContents_;
    if (keepsWindow_) {
      OpaqueTexels& opaque = opaque_.insert_or_assign(name, OpaqueTexels(size, repeats)).first->second;
      if (pixels) opaque.Put({0, 0}, size, pixels);
    }
    return TextureId{name};
  }

  void UpdateTexture(TextureId texture, Vec2i topLeft, Vec2i size, const std::uint8_t* pixels) override {
    Touch(texture);
    glBindTexture(GL_TEXTURE_2D, NameOf(texture));
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    contents_[NameOf(texture)] = ++uniqueContents_;
    if (const auto opaque = opaque_.find(NameOf(texture)); opaque != opaque_.end())
      opaque->second.Put(topLeft, size, pixels);
  }

  void DeleteTexture(TextureId texture) override {
    Touch(texture);
    const GLuint name = NameOf(texture);
    if (texture == attached_) Attach(TextureId::None);  // The framebuffer would keep it alive.
    glDeleteTextures(1, &name);
    sizes_.erase(name);
    contents_.erase(name);
    opaque_.erase(name);
  }

  void Clear(TextureId target, Vec4 color, std::optional<Rect> area) override {
    if (target == TextureId::None && keepsWindow_) return Hold(WindowClear{color, area});
    Touch(target);
    Forget(target);
    ClearNow(target, color, area);
    if (target == TextureId::None || !keepsWindow_) return;
    std::uint64_t& content = contents_[NameOf(target)];
    content = Mixed(area ? Mixed(content, *area) : Mixed(0, sizes_.at(NameOf(target))), color);
  }

  void Draw(const RenderPass& pass) override {
    if (pass.target == TextureId::None && keepsWindow_) {
      return Hold(WindowPass{
          pass.viewport, pass.mask, {pass.quads.begin(), pass.quads.end()}, {pass.calls.begin(), pass.calls.end()}});
    }
    Touch(pass.target);
    Forget(pass.target);
    DrawNow(pass, {});
    if (pass.target == TextureId::None || !keepsWindow_) return;
    std::uint64_t& content = contents_[NameOf(pass.target)];
    content = Mixed(Mixed(content, pass.viewport), ContentOf(pass.mask));
    for (const DrawCall& call : pass.calls) {
      content = Mixed(Mixed(Mixed(content, ContentOf(call.texture)), call.masking), call.quadCount);
      const auto quads = pass.quads.subspan(call.firstQuad, call.quadCount);
      content = Mixed(content, std::span(reinterpret_cast<const std::uint8_t*>(quads.data()), quads.size_bytes()));
    }
  }

  // Draws what changed since the frame before, in the places where it did, or all of it when the frame before is
  // unknown, had another size or another ground, or when the frame had to be drawn as it came.
  void FinishFrame() override {
    if (!frame_.isBegun) return;
    const Vec2i size = Screen::WindowSize();
    if (!frame_.isDrawn) {
      const bool isAnew = !lastFrame_.isBegun || size != lastSize_ || frame_.clears != lastFrame_.clears;
      const Rect window{{0, 0}, size};
      const std::vector<Rect> area = isAnew ? std::vector{window} : ChangedArea(lastFrame_.quads, frame_.quads, size);
      const std::vector<ShownPart> parts = ShownParts(area, frame_.quads);
      for (WindowStep& step : frame_.steps) {
        if (auto* pass = std::get_if<WindowPass>(&step)) DrawnAsShown(*pass);
        if (!parts.empty()) Perform(step, parts, frame_.quads);
      }
    }
    lastFrame_ = std::move(frame_);
    lastFrame_.steps.clear();
    lastSize_ = size;
    frame_ = {};
  }

  // A software renderer compiles the pipeline of each kind of drawing when it is first drawn, which takes it many
  // frames' time: a pixel, left as it was, is drawn through the mask and into a texture, as later scenes will.
  void Prepare() override {
    const Bitmap clear = Bitmap::Transparent({1, 1});
    const TextureId picture = CreateTexture({1, 1}, clear.pixels.data(), false);
    const TextureId target = CreateTexture({1, 1}, clear.pixels.data(), false);
    // Transparent: it changes nothing where it is drawn.
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DeviceQuad pixel{};
    for (std::size_t i = 0; i < pixel.size(); ++i) pixel[i].position = pixel[i].uv = corners[i];
    const Rect area{{0, 0}, {1, 1}};
    const DrawCall intoTexture{picture, MaskInteraction::None, 0, 1};
    const DrawCall throughMask{picture, MaskInteraction::VisibleInsideMask, 0, 1};
    Draw({.target = target, .viewport = area, .quads = {&pixel, 1}, .calls = {&intoTexture, 1}});
    // Straight into the window, after its picture: held back, it would be part of the next frame's.
    DrawNow({.viewport = area, .mask = target, .quads = {&pixel, 1}, .calls = {&throughMask, 1}}, {});
    DeleteTexture(picture);
    DeleteTexture(target);
  }

  Bitmap ReadPixels(TextureId target, Vec2i size) override {
    if (target == TextureId::None) FinishFrame();
    Aim(target);
    Bitmap bitmap = Bitmap::Transparent(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // The window has its bottom row first.
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * size.x * 4; };
    for (int y = 0; target == TextureId::None && y < size.y / 2; ++y) {
      std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    }
    return bitmap;
  }

 private:
  static constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

  // The window's frame so far.
  struct Frame {
    bool isBegun = false;
    bool isDrawn = false;  // Drawn whole as it comes, rather than held back.
    std::vector<WindowStep> steps;
    std::vector<WindowClear> clears;
    std::vector<WindowQuad> quads;
    std::unordered_set<GLuint> textures;  // Those that the steps held back draw with.
  };

  // Only quads of opaque tint are looked into: the others show through anyway. Only in those large enough to hide
  // much is a middle looked for, once for each picture and part of it.
  float OpaqueMiddleOf(const DeviceQuad& quad, TextureId texture, const OpaqueTexels& opaque) {
    constexpr float kLeastSide = 128;
    constexpr std::size_t kMostMiddles = 4096;
    Vec2 low = quad[0].uv, high = low, lowest = quad[0].position, highest = lowest;
    for (const DeviceVertex& corner : quad) {
      if (corner.color[3] != 255) return 0;
      low = glm::min(low, corner.uv);
      high = glm::max(high, corner.uv);
      lowest = glm::min(lowest, corner.position);
      highest = glm::max(highest, corner.position);
    }
    if (glm::any(glm::lessThan(highest - lowest, Vec2(kLeastSide)))) return opaque.IsOpaque(low, high) ? 1 : 0;
    if (middles_.size() > kMostMiddles) middles_.clear();
    const auto [middle, isNew] = middles_.try_emplace(Mixed(Mixed(ContentOf(texture), low), high), 0.f);
    if (isNew) middle->second = opaque.OpaqueMiddle(low, high);
    return middle->second;
  }
  void Forget(TextureId texture) {
    if (const auto opaque = opaque_.find(NameOf(texture)); opaque != opaque_.end()) opaque->second.Forget();
  }

  std::uint64_t ContentOf(TextureId texture) const {
    const auto content = contents_.find(NameOf(texture));
    return content == contents_.end() ? 0 : content->second;
  }

  void Hold(WindowStep step) {
    frame_.isBegun = true;
    if (auto* clear = std::get_if<WindowClear>(&step)) {
      clear->quadsBefore = frame_.quads.size();
      frame_.clears.push_back(*clear);
    }
    if (auto* pass = std::get_if<WindowPass>(&step)) {
      for (const DrawCall& call : pass->calls) {
        pass->heldAt.push_back(frame_.quads.size());
        const bool isPlain = call.masking == MaskInteraction::None;
        const WindowQuad shared{.picture = ContentOf(call.texture),
                                .mask = isPlain ? 0 : ContentOf(pass->mask),
                                .masking = call.masking,
                                .viewport = pass->viewport};
        const auto opaque = opaque_.find(NameOf(call.texture));
        for (int i = call.firstQuad; i < call.firstQuad + call.quadCount; ++i) {
          WindowQuad& quad = frame_.quads.emplace_back(shared);
          quad.quad = quad.placed = pass->quads[i];
          quad.opaqueMiddle =
              isPlain && opaque != opaque_.end() ? OpaqueMiddleOf(quad.quad, call.texture, opaque->second) : 0;
        }
        frame_.textures.insert(NameOf(call.texture));
      }
      if (pass->mask != TextureId::None) frame_.textures.insert(NameOf(pass->mask));
    }
    if (frame_.isDrawn) return Perform(step, {});
    frame_.steps.push_back(std::move(step));
  }

  // The pass's quads where the window shows them, some short of where they creep to.
  void DrawnAsShown(WindowPass& pass) const {
    for (std::size_t c = 0; c < pass.calls.size(); ++c) {
      const DrawCall& call = pass.calls[c];
      for (int i = 0; i < call.quadCount; ++i) pass.quads[call.firstQuad + i] = frame_.quads[pass.heldAt[c] + i].quad;
    }
  }

  // A texture that the window's held back drawing uses is about to change: the frame is drawn whole, as it comes.
  void Touch(TextureId texture) {
    if (frame_.isDrawn || !frame_.textures.contains(NameOf(texture))) return;
    frame_.isDrawn = true;
    for (const WindowStep& step : frame_.steps) Perform(step, {});
    frame_.steps.clear();
  }

  // All of it where `parts` is empty. Of the frame's `quads`, a clear leaves alone what those after it paint over.
  void Perform(const WindowStep& step, std::span<const ShownPart> parts, std::span<const WindowQuad> quads = {}) {
    if (const auto* clear = std::get_if<WindowClear>(&step)) {
      if (parts.empty()) return ClearNow(TextureId::None, clear->color, clear->area);
      const auto above = quads.subspan(std::min(clear->quadsBefore, quads.size()));
      for (const ShownPart& part : parts) {
        const Rect box = clear->area ? part.pixels.Intersection(*clear->area) : part.pixels;
        if (!box.IsEmpty() && !IsCovered(above, box)) ClearNow(TextureId::None, clear->color, box);
      }
    } else if (const auto* pass = std::get_if<WindowPass>(&step)) {
      DrawNow({TextureId::None, pass->viewport, pass->mask, pass->quads, pass->calls}, parts, pass->heldAt);
    }
  }

  void ClearNow(TextureId target, Vec4 color, std::optional<Rect> area) {
    Aim(target);
    if (area) {
      const glm::ivec4 box = BoxIn(target, *area);
      glEnable(GL_SCISSOR_TEST);
      glScissor(box.x, box.y, box.z, box.w);
    }
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }

  // Only within `parts`, in the window's pixels, unless there are none; `heldAt` places the pass's calls among the
  // frame's quads.
  void DrawNow(const RenderPass& pass, std::span<const ShownPart> parts, std::span<const std::size_t> heldAt = {}) {
    Aim(pass.target);
    const glm::ivec4 box = BoxIn(pass.target, pass.viewport);
    glViewport(box.x, box.y, box.z, box.w);
    const float up = pass.target == TextureId::None ? 1 : -1;
    const Vec4 view(2.f / box.z, 2 * up / box.w, -1, -up);

    ReserveIndices(pass.quads.size());
    glBufferData(GL_ARRAY_BUFFER, pass.quads.size_bytes(), pass.quads.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, NameOf(pass.mask));
    glActiveTexture(GL_TEXTURE0);
    if (parts.empty()) return DrawCalls(view, pass.calls);
    // Each part draws only the quads that reach into it and show there.
    std::vector<Rect> bounds;
    bounds.reserve(pass.quads.size());
    for (const DeviceQuad& quad : pass.quads)
      bounds.push_back(WindowQuad{.quad = quad, .viewport = pass.viewport}.Bounds());
    glEnable(GL_SCISSOR_TEST);
    for (const ShownPart& part : parts) {
      const glm::ivec4 clip = BoxIn(pass.target, part.pixels);
      glScissor(clip.x, clip.y, clip.z, clip.w);
      std::vector<DrawCall> calls;
      for (std::size_t c = 0; c < pass.calls.size(); ++c) {
        const DrawCall& call = pass.calls[c];
        int first = call.firstQuad + call.quadCount, last = -1;
        for (int i = call.firstQuad; i < call.firstQuad + call.quadCount; ++i) {
          if (heldAt[c] + std::size_t(i - call.firstQuad) < part.firstShown || !bounds[i].Overlaps(part.pixels))
            continue;
          first = std::min(first, i);
          last = i;
        }
        if (last >= 0) calls.push_back({call.texture, call.masking, first, last - first + 1});
      }
      DrawCalls(view, calls);
    }
    glDisable(GL_SCISSOR_TEST);
  }

  void DrawCalls(const Vec4& view, std::span<const DrawCall> calls) {
    std::optional<MaskInteraction> masking;
    for (const DrawCall& call : calls) {
      if (std::exchange(masking, call.masking) != call.masking) {
        if (call.masking != MaskInteraction::None && !masked_) {
          masked_.emplace(kMaskedShader);
          inUse_ = 0;  // Building it put it in use.
        }
        Program& program = call.masking == MaskInteraction::None ? plain_ : *masked_;
        program.Use(view, call.masking == MaskInteraction::VisibleOutsideMask, inUse_);
      }
      glBindTexture(GL_TEXTURE_2D, NameOf(call.texture));
      glDrawElements(GL_TRIANGLES, call.quadCount * kQuadIndices.size(), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(call.firstQuad * sizeof kQuadIndices));
    }
  }

  void Attach(TextureId texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (std::exchange(attached_, texture) == texture) return;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, NameOf(texture), 0);
  }

  void Aim(TextureId target) { target == TextureId::None ? glBindFramebuffer(GL_FRAMEBUFFER, 0) : Attach(target); }

  // As GL wants it: x, y, width and height.
  glm::ivec4 BoxIn(TextureId target, const Rect& area) const {
    const float y = target == TextureId::None ? area.min.y : sizes_.at(NameOf(target)).y - area.max.y;
    return {area.min.x, y, area.Size()};
  }

  void ReserveIndices(std::size_t quads) {
    if (quads <= indexedQuads_) return;
    indexedQuads_ = std::max<std::size_t>(2 * quads, 4096);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
      for (const GLuint corner : kQuadIndices) indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  }

  Program plain_{kPlainShader};
  std::optional<Program> masked_;  // Few scenes need it, and the first frame should not wait for it.
  GLuint inUse_ = 0;               // The program in use, where known.
  GLuint framebuffer_ = 0, vertexArray_ = 0, buffers_[2] = {};
  TextureId attached_ = TextureId::None;
  std::size_t indexedQuads_ = 0;
  std::unordered_map<GLuint, Vec2i> sizes_;

  // Whether the window still shows the last frame when the next is drawn, so that only what changed is drawn again.
  const bool keepsWindow_;
  // What each texture holds, as a value that is the same for the same content drawn again.
  std::unordered_map<GLuint, std::uint64_t> contents_;
  // Where each texture is opaque, so that a clear hidden under opaque quads is left out.
  std::unordered_map<GLuint, OpaqueTexels> opaque_;
  std::unordered_map<std::uint64_t, float> middles_;  // Of pictures' parts by their content, the opaque middle.
  std::uint64_t uniqueContents_ = 0;
  Frame frame_, lastFrame_;
  Vec2i lastSize_{0};
};

}  // namespace

std::shared_ptr<GraphicsDevice> MakeGlDevice(bool windowKeepsPicture) {
  return std::make_shared<GlDevice>(windowKeepsPicture);
}

std::shared_ptr<GraphicsDevice> MakeGlDevice() { return MakeGlDevice(WindowKeepsPicture()); }

}  // namespace korva
