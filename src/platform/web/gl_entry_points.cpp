// EGL's lookup of GL functions by name, for SDL. SDL asks it only for the few functions with which it reads the
// context's extensions; the browser's own lookup knows every WebGL function and would bring all of them into the
// download, most of which the game never calls.
#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

extern "C" void* eglGetProcAddress(const char* name) {
  static const std::pair<std::string_view, void*> kKnown[] = {
      {"glGetString", reinterpret_cast<void*>(&glGetString)},
      {"glGetStringi", reinterpret_cast<void*>(&glGetStringi)},
      {"glGetIntegerv", reinterpret_cast<void*>(&glGetIntegerv)},
      {"glGetError", reinterpret_cast<void*>(&glGetError)},
  };
  for (const auto& [known, function] : kKnown) {
    if (name == known) return function;
  }
  return nullptr;
}
