// What the radio commands share: the device named by --device, the port,
// the progress display on stderr and Ctrl+C as the cancel request.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "clone/clone_context.h"
#include "clone/serial_port.h"
#include "clone/transfer_sink.h"
#include "clone/wire_trace.h"
#include "cli_prompter.h"
#include "clone/port_doctor.h"
#include "commands.h"

namespace rp58::cli {

// --device as a path, or a COM name mapped through ./RP58Win.ini; `comPort`
// is 0 for a path. False (after the usage message) when it is missing, and
// after message 4008 for a COM name other than COM1..COM4.
bool ResolveDeviceOption(const Command& command, const Arguments& args, Context& context,
                         std::string& device, int& comPort);

// The connection doctor on `device` (COM `comPort`, 0 for a path), waiting
// `waitSeconds` for a radio: its report's lines in the messages' language.
DoctorVerdict DoctorLines(const std::string& device, int comPort, int waitSeconds, Context& context,
                          std::vector<std::string>& lines);

// Opens the port; on failure shows message 80 with the reason line.
bool OpenPort(SerialPort& port, const std::string& device, int comPort, Context& context);

// Shows the title and the range, runs `transfer` with the progress display
// through the wire trace (the last-transfer file and --trace) and notes a
// cancel on stderr. True when the transfer succeeded.
bool RunTransfer(std::string_view command, int titleId, int range, SerialPort& port, int comPort,
                 Context& context, const std::function<bool(CloneContext&)>& transfer);

// Whether --trace FILE may be written, asked before anything else: false
// (after the message) when FILE is one of the command's inputs (an operand,
// --log, --device, ./RP58Win.ini) or cannot take lines (a folder, FIFO,
// device, a missing folder, no permission). Creates nothing.
bool CheckTraceFile(const std::string& trace, const Arguments& args, Context& context);

// The wire trace of a command that makes several transfers on one port: the
// last-transfer file and --trace, open for the command's whole run, so that
// it holds every exchange of the command. A file that could not be written
// is named on stderr.
class CommandTrace {
 public:
  CommandTrace(std::string_view command, SerialPort& port, Context& context);
  ~CommandTrace();
  CommandTrace(const CommandTrace&) = delete;
  CommandTrace& operator=(const CommandTrace&) = delete;
  ByteLink& Link() { return trace_; }
  LinkActivity& Activity() { return activity_; }
  const SerialPort& Port() const { return port_; }

 private:
  void ReportFailures();

  SerialPort& port_;
  Context& context_;
  LinkActivity activity_;
  WireTrace trace_;
  std::size_t reported_ = 0;
};

// RunTransfer through a trace that is already open. With `stopAfter`, a
// Ctrl+C once the radio has started sending does not cancel: it sets
// `*stopAfter` and the transfer runs to its end (a Ctrl+C while waiting for
// the radio cancels and sets it too).
bool RunTransferOn(std::string_view command, int titleId, int range, CommandTrace& trace,
                   int comPort, Context& context,
                   const std::function<bool(CloneContext&)>& transfer, bool* stopAfter = nullptr);

// Title and status lines on stderr, a progress bar when stderr is a
// terminal; Ctrl+C (SIGINT) while it lives is the cancel request.
class CliTransferSink : public TransferSink {
 public:
  // `activity`, when given, adds the "no answer yet" hint after 10 s
  // without a byte from the radio.
  // `texts`, when given, picks the language of the title and status lines.
  explicit CliTransferSink(std::ostream& err, const LinkActivity* activity = nullptr,
                           bool* stopAfter = nullptr, std::string stopText = {},
                           const CliPrompter* texts = nullptr);
  ~CliTransferSink() override;
  CliTransferSink(const CliTransferSink&) = delete;
  CliTransferSink& operator=(const CliTransferSink&) = delete;

  void SetTitle(int stringId) override;
  void SetRange(int range) override;
  void SetPosition(int position) override;
  void SetStatus(int stringId, int number) override;
  void Done() override;
  bool CancelRequested() override;

  // Whether the transfer ended because of a cancel request.
  bool Cancelled() const { return cancelled_; }

 private:
  void EndBar();

  std::ostream& err_;
  const LinkActivity* activity_;
  bool* stopAfter_;
  std::string stopText_;
  const CliPrompter* texts_;
  bool started_ = false;  // the radio has sent since the last SetRange
  bool hintShown_ = false;
  bool terminal_;
  int range_ = 0;
  int drawn_ = -1;  // bar cells drawn, -1 when no bar is on the line
  bool cancelled_ = false;
};

}  // namespace rp58::cli
