// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class UILiveStream : public Component {
 public:
  ObjectRef playerChatField;
  Callback<int> OnNewChatPop;
  void ShowChats(bool) { OnNewChatPop(8); }
  void StopAndHideChats() {}
};

}  // namespace korva
