// What lies over the picture while she streams, on the fan page and in the show: the title, the fans'
// hearts and the chat. All of it comes and goes with the chat.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

class UILiveStream;

struct ChatLayout {
  float newestY;  // From the centre of the screen.
  int lines;
  float width;
};

struct StreamOverlay {
  Ref<UILiveStream> feed;
  Ref<Text> title;
};

// `parent` is the size of the screen. The chat is laid out anew at each new shape of the screen; its width stays.
StreamOverlay BuildStreamOverlay(Node parent, std::string_view title, ChatLayout (*layout)());

std::vector<SpriteRef> FanAvatars();

}  // namespace korva
