// The three transfer workers the progress window runs on its worker thread,
// and what each mode of the window shows. The workers drive the clone
// protocols, report through the sink and the prompter, and end every run
// with the sink's Done.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/com_devices.h"
#include "clone/clone_write.h"
#include "clone/transfer_sink.h"
#include "document/read_archive.h"
#include "image/radio_image.h"

namespace rp58 {

class Document;
class WorkerPrompter;
class SerialPort;
class LinkActivity;
class ByteLink;

// The progress window's modes.
enum class TransferMode : int {
  kUpload = 0,          // ReadWorker
  kDownload = 1,        // CheckedWriteWorker
  kAlignmentRead = 2,   // ReadWorker
  kAlignmentWrite = 3,  // DirectWriteWorker
  kWriteBack = 4,       // WriteBackWorker
};

struct TransferModeInfo {
  int titleId;  // window title: a string table id
  int range;    // progress steps of a clean run
};
TransferModeInfo ModeInfo(TransferMode mode);

// What a write found, for the caller once the window has closed (the
// worker has ended then).
struct TransferOutcome {
  std::optional<RadioImage> readBeforeWrite;  // the radio as read before the write
  bool writeStarted = false;                  // the write itself began
  bool writeBackAsked = false;  // the user asked to write that read back (the verify's box)
};

// What a worker works on. While it runs, nothing else touches the document
// or the port.
struct TransferJob {
  Document* doc = nullptr;
  SerialPort* port = nullptr;
  ComDeviceMap devices;  // where EnsurePortOpen finds COM `comPort`
  int comPort = 1;
  // The worker's boxes and questions. The progress window sets its own
  // thread-hopping one; a worker never sees the GUI's Prompter.
  WorkerPrompter* prompter = nullptr;
  bool serviceMode = false;
  bool* marketingEdited = nullptr;  // the checked write reads and clears it
  std::string traceFile;            // a wire trace beside the last-transfer one; "" none
  // When set, the protocols talk through this link (already traced by the
  // caller, e.g. for a whole alignment run) instead of tracing the port.
  ByteLink* link = nullptr;
  LinkActivity* activity = nullptr;  // told of every byte from the radio

  // The archive of reads: every good read (Upload, alignment entry, the read
  // inside Download, the verify read) is kept there with this limit; a
  // failure is reported (string 4203) and the transfer goes on, except in
  // Download, which asks (string 5007) before it writes over a radio whose
  // memory was not kept. Nothing is kept without a folder.
  std::optional<std::string> archiveDir;
  int archiveLimit = 1000;
  // The document a write writes, as the archive names it beside the read
  // before the write and the verify read: its path, "" when it has none.
  std::string writtenDocument;
  // Download: stops before the write when false (see CheckedWriteHooks).
  // Runs on the worker thread; it tells the user through `prompter`, the
  // worker's own.
  std::function<bool(const RadioImage& radio, const RadioImage& merged, WorkerPrompter& prompter)>
      beforeWrite;
  // Download: after "写入完成", read the radio back and compare (string
  // 4202 when it holds what was written, 4201 with `describeVerify`'s text
  // when not, which fails the worker).
  bool verify = false;
  std::function<std::string(const RadioImage& written, const RadioImage& read)> describeVerify;
  // A failed verify asks whether to write the radio's read from before the
  // write back (string 5612, Yes sets `writeBackAsked`) instead of 4201.
  bool offerWriteBack = false;
  std::shared_ptr<TransferOutcome> outcome;  // filled by the write workers when set
  // Write back: the read to put back into the radio.
  std::optional<RadioImage> writeBackImage;
};

// Reads the radio into a scratch copy; on success (after string 100 when the
// document is modified) takes it into the document (TakeImage: the groups
// unpacked, the came-from-radio flag set), makes the document untitled and
// shows string 83. True when the
// document's image was replaced. The archive keeps the read as `kind`.
bool ReadWorker(TransferJob& job, TransferSink& sink, ReadKind kind = ReadKind::kRead);
// Download: CloneWriteChecked of the document; string 89 on success, then
// the verify when asked for.
bool CheckedWriteWorker(TransferJob& job, TransferSink& sink);
// CloneWrite of the document's image as it is; string 89 on success.
bool DirectWriteWorker(TransferJob& job, TransferSink& sink);
// CloneWriteBack of `writeBackImage` (the document is not touched); string
// 89 on success, then the verify when asked for.
bool WriteBackWorker(TransferJob& job, TransferSink& sink);
// The worker of `mode`.
bool RunWorker(TransferMode mode, TransferJob& job, TransferSink& sink);

// The wire rate of 9600 baud at 10 bits a byte: one progress step is one
// byte on the line.
inline constexpr int kWireBytesPerSecond = 960;
// The line beside the status line: bytes transferred so far and the time
// the steps left to `range` take at the wire rate, e.g.
// "已传送 100/424 字节  剩余约 0.4 秒"; at position 0, before the radio has
// started, the bytes only. Positions past the range (after a retry) count as
// the range. The GUI passes its translations of the two printf formats: the
// first takes the range, the second position, range, seconds and tenths.
inline constexpr const char kTransferBytesFormat[] = "已传送 0/%d 字节";
inline constexpr const char kTransferBytesTimeFormat[] = "已传送 %d/%d 字节  剩余约 %d.%d 秒";
std::string TransferProgressText(int position, int range,
                                 const char* bytesFormat = kTransferBytesFormat,
                                 const char* bytesTimeFormat = kTransferBytesTimeFormat);

}  // namespace rp58
