// A house ad, or the consent form, on the screen. Whoever draws it wires its controls to the operations here; the
// service that shows it listens.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class Image;
class Text;

class AdView : public Component {
 public:
  Ref<Image> background;  // Of a banner.
  // Of a video: the whole seconds left, the part played, and what shows until it has paid and from then on.
  Ref<Text> txtCountdown;
  Ref<Image> progress;
  ObjectRef whilePlaying, oncePaid;
  Event<float> onPlayed;  // Each frame of a video, with the part played.

  Event<> onClick, onPaid, onAccept, onClose;

  void Click() { onClick(); }
  void Accept();
  // Only the first counts. The view is gone by the end of the frame.
  void Close();

  // Counts down in real time, then pays.
  void PlayVideo(float seconds);
  void Update() override;

 private:
  void ShowPlayed();

  float length_ = 0, played_ = 0;
  bool isClosed_ = false;
};

}  // namespace korva
