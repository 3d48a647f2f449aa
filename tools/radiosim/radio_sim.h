// A virtual KR-416/418 on a pseudo-terminal: echoes every byte like the
// programming cable, serves the clone read (directly after the request, or
// after a power-on poll), accepts clone writes, and can misbehave in the
// ways the tool must cope with. Used by rp58-radiosim, the end-to-end tests
// and the benchmark.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "align_responder.h"
#include "image/image_layout.h"
#include "image/radio_image.h"
#include "pseudo_terminal.h"

namespace rp58 {

// One fault at one byte of a clone block, for tests that walk a fault through
// every position. A read block counts from its 0x21 (1-2 the other header
// bytes, 3-424 the image, 425 the sum, 426 the tool's answer); a write block
// from the tool's 0x60 (1-3 header, 4-425 image, 426 sum, 427 the radio's
// answer). A fault strikes once; later blocks are clean.
struct BlockFault {
  enum class Kind : std::uint8_t {
    kNone,
    kSilence,    // nothing more of this block from here: no byte, no echo, no answer
    kJunk,       // a stray byte arrives just before this one (or its echo)
    kWrongByte,  // this byte is received one higher, so the block's sum is off
    kRefuse,     // the radio sends 0x15 here and takes no more of the block
    kVanish,     // the device goes away here
  };
  Kind kind = Kind::kNone;
  bool write = false;  // in a write block rather than a read block
  int position = 0;
};

// A dealer's bench: several radios connected one after another. Each has
// its own serial and production numbers; any of them can misbehave.
enum class FleetFault : std::uint8_t {
  kNone,
  kRefuseWrite,    // answers 0x15 to its write block
  kOtherHardware,  // another band or model: the checked write refuses it
  kStoreWrong,     // accepts the write but keeps one byte wrong (a verify finds it)
};

struct FleetOptions {
  int radios = 0;  // 0: one radio as configured; N: N radios in turn
  // Reads a radio serves after its write before it is taken away (1 when the
  // tool verifies). A refused write or other hardware ends its turn at once.
  int readsAfterWrite = 0;
  std::map<int, FleetFault> faults;  // by radio number 1..N
};

struct RadioSimOptions {
  enum class Answer : std::uint8_t { kDirect, kPoll };
  Answer answer = Answer::kDirect;
  int pollDelayMs = 1000;    // power-on poll this long after the request
  bool pace = false;         // 9600-baud wire time (10 bits a byte) for every byte sent
  int junkBytes = 0;         // bytes other than 0x21 before every read block
  bool badSum = false;       // read block with a wrong sum
  int silenceAfter = -1;     // once: the block stops after this many image bytes
  int vanishAfter = -1;      // the device goes away after this many image bytes
  bool refuseWrite = false;  // answer 0x15 to every write block
  int silentWrites = 0;      // write blocks left unanswered before answering again
  int storeWrong = -1;       // image byte the radio keeps one higher than written (0x06 all the same)
  int storeWrongWrites = 0;  // only in the first N writes (0: in every write)
  std::optional<std::array<std::uint8_t, layout::kIdentitySize>> identity;  // bytes 238-241 and 252
  std::uint8_t header2 = 0x01, header3 = 0xA9;          // read block header
  AlignResponderOptions align;                          // the alignment link
  BlockFault fault;
  FleetOptions fleet;
};

// Radio `number` (1..) of a fleet made from `image`: the last four digits of
// the serial number count up from the image's (1C010001, 1C010002, ...), the
// production number is the radio's number.
RadioImage FleetRadioImage(const RadioImage& image, int number);

class RadioSim {
 public:
  RadioSim(const RadioImage& image, const RadioSimOptions& options);
  ~RadioSim();
  RadioSim(const RadioSim&) = delete;
  RadioSim& operator=(const RadioSim&) = delete;

  // Opens the pseudo-terminal; with `linkPath`, also places a symbolic link
  // to it there (replacing an old link, never another kind of file).
  bool Open(const std::string& linkPath = {});
  // What a serial port should open: the link when one was made.
  std::string DevicePath() const;

  // Serves until Stop() or until the device vanishes (vanishAfter). False
  // on a pseudo-terminal failure.
  bool Serve();
  // Ends Serve from any thread (and from a signal handler).
  void Stop();

  RadioImage Image() const;  // the image served; after a write, the one written
  int AcceptedWrites() const { return acceptedWrites_.load(); }
  int ReadBlocksSent() const { return readBlocks_.load(); }
  // The fleet radio now on the cable (1..), 0 before the first read; above
  // the fleet's size when every radio has had its turn (nothing answers).
  int FleetRadio() const { return fleetRadio_.load(); }

  // The alignment link's side of the radio: its log, and options changed
  // while serving.
  AlignResponder& Alignment() { return align_; }

  // Called on the serving thread with every accepted image.
  std::function<void(const RadioImage&)> onWrite;

 private:
  using Clock = std::chrono::steady_clock;
  struct Out {
    Clock::time_point due;
    std::uint8_t byte;
    bool vanish;  // the device goes away here instead
  };
  enum class State : std::uint8_t { kIdle, kPolled, kPollAnswered, kWriting };

  void Receive(std::uint8_t b, Clock::time_point now);
  void Queue(std::uint8_t b, Clock::time_point now, bool vanish = false);
  void QueueReadBlock(Clock::time_point now);
  void FinishWrite(Clock::time_point now);
  void Vanish();
  // A read request: the next fleet radio takes the cable when the current one
  // has had its turn. False when no radio is left to answer.
  bool FleetReadRequest();
  FleetFault CurrentFleetFault() const;
  void FleetTurnEnds();
  // The fault for byte `index` of a block, once.
  BlockFault::Kind FaultAt(bool write, int index);
  // Alignment link (radio_sim_align.cpp): takes a byte the clone protocols
  // do not own, and sends the poll while the link waits for the tool.
  bool TakeAlignmentByte(std::uint8_t b, Clock::time_point now);
  void AlignmentTick(Clock::time_point now);

  RadioSimOptions options_;
  PseudoTerminal pty_;
  std::string linkPath_;
  int stopPipe_[2] = {-1, -1};

  mutable std::mutex mutex_;
  RadioImage image_;

  State state_ = State::kIdle;
  std::deque<Out> out_;
  Clock::time_point lastDue_{};
  std::optional<Clock::time_point> pollAt_;
  AlignResponder align_;
  std::optional<Clock::time_point> alignPollAt_;
  std::vector<std::uint8_t> writeBlock_;
  bool silenceUsed_ = false;
  int silentWritesLeft_ = 0;
  bool faultUsed_ = false;
  bool readAnswerDue_ = false;  // the next byte answers a whole read block
  bool writeSilent_ = false;    // the current write block gets no echo and no answer
  bool writeRefused_ = false;   // refused early: no answer at its end
  bool writeSpoiled_ = false;   // a byte arrived wrong: answered 0x15
  std::atomic<int> acceptedWrites_{0};
  std::atomic<int> readBlocks_{0};
  RadioImage fleetBase_;
  std::atomic<int> fleetRadio_{0};
  bool fleetTurnOver_ = false;
  int readsSinceWrite_ = -1;  // -1: no write yet in this turn
};

}  // namespace rp58
