// Reading the system's font configuration (fontconfig parses some sixty XML
// files and maps its caches: about 5 ms, the largest single cost of showing
// the first window) on a thread of its own, started before the
// QApplication, so that it runs alongside the start-up work that needs no
// fonts. The first use of a font waits for it (InstallInterfaceFont).
#pragma once

#include <pthread.h>

namespace rp58 {

class FontPreload {
 public:
  // Starts the thread; while one preload runs, another starts nothing.
  FontPreload();
  // Waits for it, if nothing has yet.
  ~FontPreload();
  FontPreload(const FontPreload&) = delete;
  FontPreload& operator=(const FontPreload&) = delete;

  // Blocks until the running preload, if any, is done; GUI thread only.
  static void Wait();

 private:
  pthread_t thread_{};
  bool started_ = false;
};

}  // namespace rp58
