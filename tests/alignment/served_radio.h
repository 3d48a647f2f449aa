// The virtual radio serving on its own thread for the end-to-end tests. Its
// image is a default one with the radio's own adjustment bytes: 254..271
// hold 54..71, with the four slopes 0.
#pragma once

#include <memory>
#include <thread>

#include "image/document_data.h"
#include "radio_sim.h"

namespace rp58::testing {

class ServedRadio {
 public:
  RadioImage image;
  std::unique_ptr<RadioSim> sim;

  ServedRadio() {
    DocumentData d;
    SetDocumentDefaults(d);
    PackAll(d);
    image = d.RawImage();
    for (std::size_t at = 254; at <= 271; ++at) image[at] = static_cast<std::uint8_t>(at - 200);
    for (std::size_t slope : {255, 269, 270, 271}) image[slope] = 0;
    StoreChecksum(image);
  }
  ~ServedRadio() { Stop(); }
  ServedRadio(const ServedRadio&) = delete;
  ServedRadio& operator=(const ServedRadio&) = delete;

  bool Start(const RadioSimOptions& options) {
    sim = std::make_unique<RadioSim>(image, options);
    if (!sim->Open()) return false;
    server_ = std::thread([this] { sim->Serve(); });
    return true;
  }
  void Stop() {
    if (sim) sim->Stop();
    if (server_.joinable()) server_.join();
  }

 private:
  std::thread server_;
};

}  // namespace rp58::testing
