// Keeps a part of SDL running for as long as something needs it.
#pragma once

#include <SDL.h>

#include <memory>

namespace korva {

// Null when it can't be started; SDL_GetError says why.
inline std::shared_ptr<void> StartSdl(Uint32 subsystem) {
  if (SDL_InitSubSystem(subsystem) != 0) return nullptr;
  return std::shared_ptr<Uint32>(new Uint32(subsystem), [](Uint32* started) {
    SDL_QuitSubSystem(*started);
    if (!SDL_WasInit(0)) SDL_Quit();
    delete started;
  });
}

}  // namespace korva
