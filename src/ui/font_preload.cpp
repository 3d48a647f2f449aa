#include "ui/font_preload.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace rp58 {
namespace {

FontPreload* running = nullptr;  // GUI thread only

void* LoadConfiguration(void*) {
  // FcInit loads the configuration once per process and publishes it
  // atomically; Qt's own FcInit later finds it loaded.
  FcInit();
  return nullptr;
}

}  // namespace

FontPreload::FontPreload() {
  if (running) return;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // A new thread first runs on its parent's CPU and may wait there until the
  // scheduler moves it, running after the start-up instead of beside it: it
  // is placed on any other CPU the process may use.
  cpu_set_t allowed;
  const int here = sched_getcpu();
  if (here >= 0 && sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_ISSET(here, &allowed) &&
      CPU_COUNT(&allowed) > 1) {
    CPU_CLR(here, &allowed);
    pthread_attr_setaffinity_np(&attr, sizeof allowed, &allowed);
  }
  started_ = pthread_create(&thread_, &attr, LoadConfiguration, nullptr) == 0;
  pthread_attr_destroy(&attr);
  if (started_) running = this;
}

FontPreload::~FontPreload() {
  if (running == this) {
    Wait();
    running = nullptr;
  }
}

void FontPreload::Wait() {
  if (running && running->started_) {
    pthread_join(running->thread_, nullptr);
    running->started_ = false;
  }
}

}  // namespace rp58
