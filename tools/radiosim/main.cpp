// rp58-radiosim: a virtual KR-416/418 on a pseudo-terminal, for trying the
// tool without a radio and for end-to-end tests. Serves until Ctrl+C.
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli_prompter.h"
#include "document/document_file.h"
#include "image/document_data.h"
#include "radio_sim.h"

namespace rp58 {
namespace {

// Covers the simulator's own options; --help prints kAlignUsage straight after it, so the
// alignment options are documented there and not here.
constexpr const char* kUsage =
    "Usage: rp58-radiosim [OPTIONS]\n"
    "A virtual KR-416/418 radio on a pseudo-terminal. It prints the device path,\n"
    "echoes every byte like the programming cable, serves clone reads and accepts\n"
    "clone writes until Ctrl+C.\n"
    "\n"
    "  --link PATH          also make a symbolic link PATH to the device (an old\n"
    "                       link there is replaced; any other file is refused)\n"
    "  --image FILE.p58     the radio's memory (default: a fresh default image)\n"
    "  --save FILE.p58      write every accepted image to FILE.p58\n"
    "  --pace               send at the 9600-baud wire time (10 bits a byte)\n"
    "  --answer direct|poll direct: the block follows the read request (default);\n"
    "                       poll: a 0x50 poll first, as after power-on\n"
    "  --poll-delay MS      delay of that poll (default 1000)\n"
    "Faults:\n"
    "  --junk N             N junk bytes before every read block\n"
    "  --bad-sum            read blocks carry a wrong sum\n"
    "  --silence-after N    the first read block stops after N image bytes\n"
    "  --vanish-after N     the device goes away after N image bytes\n"
    "  --refuse-write       answer 0x15 to every write block\n"
    "  --silent-writes N    leave the first N write blocks unanswered\n"
    "  --store-wrong OFFSET accept writes but keep image byte OFFSET one higher\n"
    "  --store-wrong-writes N  only in the first N writes (a write back then holds)\n"
    "  --identity B238,B239,B240,B241,B252\n"
    "                       other hardware identity bytes (hexadecimal)\n"
    "  --header H2,H3       other read block header bytes (hexadecimal)\n"
    "Several radios in turn (a dealer's bench):\n"
    "  --radios N           N radios one after another, serial numbers counting up\n"
    "                       from the image's (last four digits), production numbers\n"
    "                       0001, 0002, ...; the next one answers the read request\n"
    "                       after the current one was written\n"
    "  --reads-after-write N  reads a radio still answers after its write (1 when\n"
    "                       the tool verifies)\n"
    "  --radio-fault K:refuse|hardware|store-wrong\n"
    "                       radio K refuses its write, has other hardware, or keeps\n"
    "                       a byte wrong (repeat for more radios)\n";

// A signal handler gets no context argument, so the running simulator is reached through this
// global. It is non-null just while Serve runs and for the few setup lines before it.
RadioSim* gSim = nullptr;

// Does no more than Stop(), which writes one byte to a pipe, because few calls are allowed inside
// a signal handler. Serve then returns true and the program exits with 0.
void OnSignal(int) {
  if (gSim != nullptr) gSim->Stop();
}

// Accepts a whole decimal number from 0 to 1000000 and leaves `out` alone on failure. "12x" fails
// because strtol stops at the x; a number too big for long is clamped to the largest long and
// fails the range check. Since negatives are refused, a -1 default that means "off" cannot be
// typed.
bool ParseInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || v < 0 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

// "1A,2B,..." -> exactly `count` bytes.
bool ParseHexList(const std::string& text, std::size_t count, std::vector<std::uint8_t>& out) {
  // On failure `out` may hold the bytes parsed so far, so callers must look at the result first.
  out.clear();
  std::size_t pos = 0;
  // The <= lets an empty last item be seen and refused: for "1A," the second pass starts at 3, the
  // text's size, and finds nothing there. For "1A,2B" pos goes 0, 3, 6 and the loop ends with two
  // bytes. An empty text fails in the same way.
  while (pos <= text.size()) {
    // find gives npos after the last comma, and min turns that into the end of the text.
    const std::size_t comma = std::min(text.find(',', pos), text.size());
    const std::string item = text.substr(pos, comma - pos);
    char* end = nullptr;
    const long v = std::strtol(item.c_str(), &end, 16);
    if (item.empty() || *end != '\0' || v < 0 || v > 0xFF) return false;
    out.push_back(static_cast<std::uint8_t>(v));
    pos = comma + 1;
  }
  return out.size() == count;
}

// Returns 2, so that a script can tell a bad command line from a failure while running, which is
// 1.
int Usage(const std::string& problem) {
  std::cerr << "rp58-radiosim: " << problem << "\nTry 'rp58-radiosim --help'.\n";
  return 2;
}

// Parses the options, loads the image, opens the device and serves, in that order, so a bad option
// or unreadable image ends the program before a device or link exists.
int Main(int argc, char** argv) {
  RadioSimOptions options;
  std::string link, imagePath, savePath;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Captures the loop's `i` by reference: taking a value also steps over it, so the loop does
    // not read it as an option. Gives false when the option is the last argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    std::vector<std::uint8_t> bytes;
    if (a == "--help" || a == "-h") {
      std::cout << kUsage << kAlignUsage;
      return 0;
    } else if (a == "--pace") {
      options.pace = true;
    } else if (a == "--bad-sum") {
      options.badSum = true;
    } else if (a == "--refuse-write") {
      options.refuseWrite = true;
    } else if (a == "--link" || a == "--image" || a == "--save") {
      // An empty path is refused because the code below takes an empty link, image or save path to
      // mean that the option was not given.
      if (!value(v) || v.empty()) return Usage("option '" + a + "' needs a path");
      (a == "--link" ? link : a == "--image" ? imagePath : savePath) = v;
    } else if (a == "--answer") {
      if (!value(v) || (v != "direct" && v != "poll")) {
        return Usage("--answer must be direct or poll");
      }
      options.answer =
          v == "poll" ? RadioSimOptions::Answer::kPoll : RadioSimOptions::Answer::kDirect;
    } else if (a == "--poll-delay" || a == "--junk" || a == "--silence-after" ||
               a == "--vanish-after" || a == "--silent-writes" || a == "--store-wrong" ||
               a == "--store-wrong-writes") {
      int n = 0;
      if (!value(v) || !ParseInt(v, n)) return Usage("option '" + a + "' needs a number");
      if (a == "--poll-delay") options.pollDelayMs = n;
      if (a == "--junk") options.junkBytes = n;
      // Zero is a real setting here, not "off": --silence-after 0 stops the block right after its
      // three header bytes.
      if (a == "--silence-after") options.silenceAfter = n;
      if (a == "--vanish-after") options.vanishAfter = n;
      if (a == "--silent-writes") options.silentWrites = n;
      if (a == "--store-wrong") options.storeWrong = n;
      if (a == "--store-wrong-writes") options.storeWrongWrites = n;
    } else if (a == "--radios" || a == "--reads-after-write") {
      int n = 0;
      if (!value(v) || !ParseInt(v, n)) return Usage("option '" + a + "' needs a number");
      (a == "--radios" ? options.fleet.radios : options.fleet.readsAfterWrite) = n;
    } else if (a == "--radio-fault") {
      // A missing value and a missing colon both end up as npos, so one check covers them.
      // "2:refuse" has its colon at 1, giving k = 2 and kind "refuse".
      const std::size_t colon = value(v) ? v.find(':') : std::string::npos;
      int k = 0;
      const std::string kind = colon == std::string::npos ? "" : v.substr(colon + 1);
      if (colon == std::string::npos || !ParseInt(v.substr(0, colon), k) || k < 1 ||
          (kind != "refuse" && kind != "hardware" && kind != "store-wrong"))
        return Usage("--radio-fault needs K:refuse, K:hardware or K:store-wrong");
      // Stored by radio number, so a second fault for the same radio replaces the first.
      options.fleet.faults[k] = kind == "refuse"     ? FleetFault::kRefuseWrite
                                : kind == "hardware" ? FleetFault::kOtherHardware
                                                     : FleetFault::kStoreWrong;
    } else if (a == "--identity") {
      if (!value(v) || !ParseHexList(v, layout::kIdentitySize, bytes)) {
        return Usage("--identity needs five hexadecimal bytes, e.g. 2A,10,C5,96,3C");
      }
      // The optional must hold an array before the copy can write into it; its being set is what
      // makes RadioSim patch the image.
      options.identity.emplace();
      std::copy(bytes.begin(), bytes.end(), options.identity->begin());
    } else if (a == "--header") {
      if (!value(v) || !ParseHexList(v, 2, bytes))
        return Usage("--header needs two hexadecimal bytes");
      options.header2 = bytes[0];
      options.header3 = bytes[1];
    } else if (std::string error; ParseAlignOption(args, i, options.align, error)) {
      // A true result means just that the option was an alignment one; a bad value is reported
      // through `error`, so both must be looked at.
      if (!error.empty()) return Usage(error);
    } else {
      return Usage("unknown argument '" + a + "'");
    }
  }

  cli::CliPrompter prompter(std::cerr);
  DocumentData doc;
  SetDocumentDefaults(doc);
  doc.Packed();
  if (!imagePath.empty() && !ReadDocumentFile(imagePath, doc, prompter)) return 1;

  // The simulator keeps its own copies of the image and the options; changing the locals after
  // this has no effect on it.
  RadioSim sim(doc.RawImage(), options);
  if (!sim.Open(link)) {
    std::cerr << "rp58-radiosim: cannot open a pseudo-terminal"
              << (link.empty() ? "" : " or make the link " + link) << "\n";
    return 1;
  }
  sim.Alignment().onEntry = [](const AlignLogEntry& e) { std::cerr << AlignLogText(e) << "\n"; };
  // Runs on the serving thread before the acknowledgement is queued, so a slow save delays the
  // radio's answer. Each save starts from a fresh copy of the loaded document and replaces its
  // image. A failed save drops the "saved" line but neither stops serving nor changes the answer.
  sim.onWrite = [&](const RadioImage& image) {
    std::cerr << "write accepted\n";
    if (savePath.empty()) return;
    DocumentData saved = doc;
    saved.EditRawImage() = image;
    saved.SetDefaultSplit(0.0);
    if (WriteDocumentFile(savePath, saved, prompter)) std::cerr << "saved " << savePath << "\n";
  };
  // Set before the handlers are installed, so a signal that reaches them finds the simulator.
  gSim = &sim;
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  // Without this, writing to a pipe whose reader has gone would kill the process instead of
  // returning an error.
  signal(SIGPIPE, SIG_IGN);

  // The flush matters: a script reading the path through a pipe would otherwise wait for a buffer
  // that stays unwritten while Serve runs.
  std::cout << sim.DevicePath() << std::endl;
  const bool ok = sim.Serve();
  // Cleared before `sim` is destroyed, so a late signal does not touch a dead object.
  gSim = nullptr;
  if (!ok) {
    std::cerr << "rp58-radiosim: the pseudo-terminal failed\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace rp58

int main(int argc, char** argv) { return rp58::Main(argc, argv); }
