#include "engine/animator/animator.h"

#include "engine/core/log.h"
#include "engine/core/toolchain.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"

namespace korva {
namespace {

using Channel = AnimatorState::Channel;

// Null for the angle, which has a setter, and for the colour of an object that has none.
float* Field(Object& object, Channel channel) {
  switch (channel) {
    case Channel::X: return &object.anchoredPosition.x;
    case Channel::Y: return &object.anchoredPosition.y;
    case Channel::Angle: return nullptr;
    case Channel::ScaleX: return &object.localScale.x;
    case Channel::ScaleY: return &object.localScale.y;
    default: break;
  }
  if (auto* group = object.Find<CanvasGroup>(); group && channel == Channel::Alpha) return &group->alpha;
  auto* const renderer = object.Find<Renderer>();
  if (!renderer) return nullptr;
  Color& color = renderer->color;
  return std::array{&color.a, &color.r, &color.g,
                    &color.b}[static_cast<int>(channel) - static_cast<int>(Channel::Alpha)];
}

float Read(Object& object, Channel channel) {
  const float* field = Field(object, channel);
  return field ? *field : object.Angle();
}

void Write(Object& object, Channel channel, float value) {
  if (channel == Channel::Angle) object.SetAngle(value);
  if (float* field = Field(object, channel)) *field = value;
}

ObjectRef Descend(ObjectRef object, std::string_view path) {
  if (path.empty() || !object) return object;
  const std::size_t slash = path.find('/');
  return Descend(object->FindChild(path.substr(0, slash)), slash == path.npos ? "" : path.substr(slash + 1));
}

}  // namespace

void Animator::SetController(AnimatorControllerRef controller) {
  if (controller == controller_) return;
  ReturnToRest();
  controller_ = std::move(controller);
  Restart();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (state.empty() || !controller_) return;
  const auto found = ranges::find(controller_->states, state, &AnimatorState::name);
  if (found == controller_->states.end() || layer > 0) {
    return Log::Error("the animator on {} has no state \"{}\" on layer {}", object()->Path(), state, layer);
  }
  Enter(&*found);
  time_ = std::max(normalizedTime, 0.f) * state_->length();
}

std::string_view Animator::StateName() const { return state_ ? state_->name() : std::string_view(); }

float Animator::NormalizedTime() const { return state_ && state_->length() > 0 ? time_ / state_->length() : 1; }

void Animator::SetBool(std::string_view name, bool value) {
  parameters_[std::string(name)] = value ? Parameter::On : Parameter::Off;
}

bool Animator::GetBool(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found != parameters_.end() && found->second != Parameter::Off;
}

void Animator::Animate() {
  if (!state_) return;
  TakeTransition();
  time_ += Time::Delta() * speed;
  const float length = state_->length();
  if (time_ + Time::kTolerance >= length && !state_->next().empty()) {
    Play(state_->next());
  } else {
    time_ = state_->IsLooping() && length > 0 ? glm::mod(time_, length) : std::clamp(time_, 0.f, length);
  }

  if (!isBound_) Bind();
  for (auto& [track, target, rest, written] : bindings_) {
    if (!target) continue;
    if (const float current = Read(*target, track->channel); current != written) rest = current;
    written = track->Apply(rest, time_);
    Write(*target, track->channel, written);
  }
}

void Animator::OnDisable() { keepStateOnDisable ? ReturnToRest() : Restart(); }

void Animator::Restart() {
  parameters_.clear();
  Enter(controller_ && !controller_->states.empty() ? &controller_->states.front() : nullptr);
}

void Animator::Enter(const AnimatorState* state) {
  ReturnToRest();
  state_ = state;
  time_ = 0;
}

void Animator::TakeTransition() {
  for (const auto& [from, to, when, is] : controller_->transitions) {
    if ((!from.empty() && from != state_->name()) || GetBool(when) != is) continue;
    if (is && parameters_[when] == Parameter::Triggered) {
      ResetTrigger(when);
    } else if (to == state_->name()) {
      continue;  // A bool that stays on must not start its state over and over.
    }
    return Play(to);
  }
}

void Animator::Bind() {
  isBound_ = true;
  for (const auto& track : state_->tracks()) {
    const ObjectRef target = Descend(object(), track.path);
    if (!target) {
      Log::Error("the animator on {} finds no \"{}\" to animate", object()->Path(), track.path);
      continue;
    }
    const float rest = Read(*target, track.channel);
    bindings_.push_back({&track, target, rest, rest});
  }
}

void Animator::ReturnToRest() {
  for (const auto& [track, target, rest, written] : bindings_) {
    if (target && Read(*target, track->channel) == written) Write(*target, track->channel, rest);
  }
  bindings_.clear();
  isBound_ = false;
}

}  // namespace korva
