// A document, the real serial port and the virtual radio on a pty, as the
// transfer workers and the progress window meet them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "support/scripted_prompter.h"
#include "clone/serial_port.h"
#include "clone/transfer_workers.h"
#include "document/document.h"
#include "image/document_data.h"
#include "image/image_layout.h"
#include "radio_sim.h"

namespace rp58::testing {

// The document's defaults with another first channel, another production
// and serial number and the radio's own adjustment bytes: what a radio on
// the cable holds.
inline constexpr double kRadioChannel1 = 155.5;
inline constexpr char kRadioSerial[] = "1D020304";

inline RadioImage RadioContent(const DocumentData& defaults) {
  DocumentData radio = defaults;
  radio.EditChannels().channels[0].rx = kRadioChannel1;
  radio.EditChannels().channels[0].tx = kRadioChannel1;
  radio.EditMarketing().serialNumber = kRadioSerial;
  radio.EditMarketing().productionNumber = "1234";
  PackAll(radio);
  for (std::size_t i = layout::kAlignmentOffset; i <= layout::kAdjustmentBlockLast; ++i)
    radio.EditRawImage()[i] = static_cast<std::uint8_t>(0x40 + i);
  // A fixed point of unpack and pack, so the image survives the merge's repack.
  UnpackAll(radio);
  PackAll(radio);
  return radio.RawImage();
}

class TransferFixture : public ::testing::Test {
 protected:
  TransferFixture() : doc(prompter, ".") {
    SetDocumentDefaults(doc.Data());
    PackAll(doc.Data());
    doc.SetFileName("/tmp/mine.P58");
    radioImage = RadioContent(doc.Data());
  }
  void TearDown() override {
    port.Close();
    if (sim) sim->Stop();
    if (server.joinable()) server.join();
  }

  // Starts the virtual radio; COM1 maps to it. Without `serve` nobody
  // answers on the line (no radio, no echo).
  void StartRadio(const RadioSimOptions& options = {}, bool serve = true) {
    sim = std::make_unique<RadioSim>(radioImage, options);
    ASSERT_TRUE(sim->Open());
    if (serve) server = std::thread([this] { sim->Serve(); });
    job.devices.SetDevice(1, sim->DevicePath());
  }

  TransferJob Job() {
    job.doc = &doc;
    job.port = &port;
    job.comPort = 1;
    job.prompter = &prompter;
    job.marketingEdited = &marketingEdited;
    return job;
  }

  test::ScriptedPrompter prompter;
  Document doc;
  RadioImage radioImage;
  SerialPort port;
  TransferJob job;
  bool marketingEdited = false;
  std::unique_ptr<RadioSim> sim;
  std::thread server;
};

}  // namespace rp58::testing
