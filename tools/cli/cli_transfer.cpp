/*
 * Takes a command from its --device name to a finished transfer: the name is resolved to a device
 * and port number, the port is opened, and the transfer runs over the trace's link while a
 * CliTransferSink shows progress. The SIGINT handler and the sink share one process-wide flag,
 * which the handler sets and CancelRequested consumes, so one sink should live at a time. Trace
 * failures are collected by the trace and shown by CommandTrace.
 */
#include "cli_transfer.h"

#include <unistd.h>

#include <atomic>

#include "base/com_devices.h"
#include "base/safe_file.h"
#include "base/ini_file.h"
#include "base/string_table.h"
#include "cli_platform.h"
#include "cli_text.h"
#include "clone/byte_io.h"

namespace rp58::cli {

namespace {

std::atomic<bool> gInterrupt{false};
// A signal handler may touch an atomic only if it is lock-free, so the build stops where this one
// would need a lock.
static_assert(std::atomic<bool>::is_always_lock_free);

void OnInterrupt(int) { gInterrupt.store(true); }

constexpr int kBarCells = 40;

}  // namespace

bool ResolveDeviceOption(const Command& command, const Arguments& args, Context& context,
                         std::string& device, int& comPort) {
  const std::string* name = args.Option("--device");
  if (name == nullptr || name->empty()) {
    UsageError(command, CliText("需要 --device"), context);
    return false;
  }
  // "COM9" is a COM name that does not exist, not a file named COM9.
  const bool comLike = name->size() > 3 && ((*name)[0] | 0x20) == 'c' &&
                       ((*name)[1] | 0x20) == 'o' && ((*name)[2] | 0x20) == 'm' &&
                       name->find_first_not_of("0123456789", 3) == std::string::npos;
  // Names not shaped like COM plus digits, such as "COM1x", skip this test and go on to
  // ResolveDevice.
  if (comLike && !ParseComName(*name)) {
    context.prompter.ShowMessage(sid::kNoSuchComPort, *name, MessageIcon::Error);
    return false;
  }
  IniFile ini;
  ini.Load("RP58Win.ini");  // a missing file leaves the default devices
  device = ResolveDevice(*name, ComDeviceMap::FromIni(ini), comPort);
  if (!ParseComName(*name)) comPort = 0;  // named by its path
  return true;
}

bool OpenPort(SerialPort& port, const std::string& device, int comPort, Context& context) {
  // The device is already resolved, so a fresh map carries it to EnsurePortOpen under its number;
  // number 0 marks a device named by its path.
  ComDeviceMap devices;
  devices.SetDevice(comPort, device);
  if (EnsurePortOpen(port, comPort, devices, comPort == 0)) return true;
  ReportPortOpenFailure(context.prompter, port);
  return false;
}

bool CheckTraceFile(const std::string& trace, const Arguments& args, Context& context) {
  std::vector<std::string> inputs = args.operands;
  inputs.push_back("RP58Win.ini");
  for (const char* option : {"--log", "--device"}) {
    if (const std::string* value = args.Option(option)) inputs.push_back(*value);
  }
  for (const std::string& input : inputs) {
    if (SameFile(trace, input)) {
      context.prompter.ShowMessage(sid::kOutputIsInput, trace, MessageIcon::Error);
      return false;
    }
  }
  const AppendResult checked = CheckAppendTarget(trace);
  if (checked.Ok()) return true;
  context.prompter.ShowMessage(sid::kTraceFailed, FileProblemText(trace, checked),
                               MessageIcon::Error);
  return false;
}

// The trace keeps a pointer to activity_, so activity_ must stay declared before trace_: it is
// then built first and destroyed last.
CommandTrace::CommandTrace(std::string_view, SerialPort& port, Context& context)
    : port_(port),
      context_(context),
      trace_(port, {LastTransferTracePath(), context.traceFile}, port.Settings().device,
             &activity_) {
  ReportFailures();
}

CommandTrace::~CommandTrace() { ReportFailures(); }

// Runs after construction and again on destruction. reported_ counts the entries already shown, so
// a failure that appears later is named once and earlier ones are not repeated; this relies on
// Failed() only growing.
void CommandTrace::ReportFailures() {
  const std::vector<std::string>& failed = trace_.Failed();
  for (; reported_ < failed.size(); ++reported_)
    context_.prompter.ShowMessage(sid::kTraceFailed, failed[reported_], MessageIcon::Warning);
}

bool RunTransferOn(std::string_view command, int titleId, int range, CommandTrace& trace,
                   int comPort, Context& context,
                   const std::function<bool(CloneContext&)>& transfer, bool* stopAfter) {
  bool ok = false;
  bool cancelled = false;
  {
    trace.Activity().Touch();
    CliTransferSink sink(context.err, &trace.Activity(), stopAfter,
                         stopAfter ? context.prompter.MessageText(sid::kFleetStopAfterThis) : "",
                         &context.prompter);
    const PortSettings& chosen = trace.Port().Settings();
    CloneContext ctx{trace.Link(), sink, context.prompter, ClampComPort(comPort),
                     chosen.namedByPath ? chosen.device : std::string()};
    sink.SetTitle(titleId);
    sink.SetRange(range);
    ok = transfer(ctx);
    sink.Done();
    // Copied out because the sink ends with this block. Its destructor closes the bar and gives
    // Ctrl+C its default effect back before the cancel line below is printed.
    cancelled = sink.Cancelled();
  }
  if (!ok && cancelled) context.err << "rp58-cli " << command << ": " << CliText("已取消") << "\n";
  return ok;
}

bool RunTransfer(std::string_view command, int titleId, int range, SerialPort& port, int comPort,
                 Context& context, const std::function<bool(CloneContext&)>& transfer) {
  CommandTrace trace(command, port, context);
  return RunTransferOn(command, titleId, range, trace, comPort, context, transfer);
}

CliTransferSink::CliTransferSink(std::ostream& err, const LinkActivity* activity,
                                 bool* stopAfter, std::string stopText,
                                 const CliPrompter* texts)
    : err_(err),
      activity_(activity),
      stopAfter_(stopAfter),
      stopText_(std::move(stopText)),
      texts_(texts),
      terminal_(::isatty(2) != 0) {
  // Cleared before the handler is installed, so a Ctrl+C left over from an earlier transfer does
  // not cancel this one.
  gInterrupt.store(false);
  CatchInterrupt(OnInterrupt);
}

CliTransferSink::~CliTransferSink() {
  EndBar();
  ReleaseInterrupt();
}

void CliTransferSink::EndBar() {
  if (drawn_ >= 0) err_ << "\n";
  drawn_ = -1;
}

void CliTransferSink::SetTitle(int stringId) {
  EndBar();
  err_ << (texts_ ? texts_->MessageText(stringId) : FormatString(stringId)) << "\n";
}

void CliTransferSink::SetRange(int range) {
  range_ = range;
  started_ = false;
}

void CliTransferSink::SetPosition(int position) {
  // Recorded before the terminal check because CancelRequested depends on it even when no bar is
  // drawn. Position 0 does not count as started.
  started_ = started_ || position > 0;
  if (!terminal_ || range_ <= 0) return;
  // With a range of 200, position 50 gives 50 * 40 / 200 = 10 cells; position 51 also gives 10, so
  // nothing is redrawn. The final position is drawn regardless, so the count reaches the range,
  // and a position beyond the range is capped at a full bar.
  const int cells = std::min(kBarCells, position * kBarCells / range_);
  if (cells == drawn_ && position != range_) return;
  drawn_ = cells;
  err_ << "\r[" << std::string(static_cast<std::size_t>(cells), '#')
       << std::string(static_cast<std::size_t>(kBarCells - cells), ' ') << "] " << position << "/"
       << range_ << std::flush;
}

void CliTransferSink::SetStatus(int stringId, int number) {
  EndBar();
  const std::string n = std::to_string(number);
  err_ << (texts_ ? texts_->MessageText(stringId, n) : FormatString(stringId, n)) << "\n";
}

void CliTransferSink::Done() { EndBar(); }

bool CliTransferSink::CancelRequested() {
  if (activity_ != nullptr) {
    const bool quiet = activity_->QuietMs() >= kNoAnswerHintMs;
    if (quiet && !hintShown_) {
      EndBar();
      err_ << (texts_ ? texts_->MessageText(sid::kNoAnswerHint) : FormatString(sid::kNoAnswerHint))
           << "\n";
    }
    // Follows the quiet state, so the hint appears once per silence and can appear again after the
    // radio has answered in between.
    hintShown_ = quiet;
  }
  // The exchange consumes the request, so one Ctrl+C is acted on once even though the transfer
  // polls repeatedly.
  if (!gInterrupt.exchange(false)) return false;
  if (stopAfter_ != nullptr) {
    // Remembers an earlier request, so repeated Ctrl+C during a started transfer prints the stop
    // text only once.
    const bool already = *stopAfter_;
    *stopAfter_ = true;
    if (started_) {
      if (!already) {
        EndBar();
        err_ << stopText_ << "\n";
      }
      return false;  // never in the middle of a write
    }
  }
  cancelled_ = true;
  return true;
}

}  // namespace rp58::cli
