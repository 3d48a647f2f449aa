/*
 * Runs `align show` and `align set`: the arguments are checked, the port is opened, and an
 * AlignmentSession drives the run through CliAlignmentHost. ReadRadio fills the document that host
 * and session share and turns down settings that do not fit the radio. The callback given to Run
 * then prints the lines or applies the settings, and its result tells the session whether to
 * write. Afterwards the entry result, the stop reason and Written() are turned into messages and
 * the exit code.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "alignment/align_script.h"
#include "clone/clone_protocol.h"
#include "alignment/alignment_session.h"
#include "base/string_table.h"
#include "cli_safety.h"
#include "cli_text.h"
#include "cli_transfer.h"
#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "commands.h"
#include "image/document_data.h"

namespace rp58::cli {

namespace {


// The alignment run's desktop side on a terminal: the caution is confirmed
// by --yes or a "y", the read and the write are transfers on the command's
// trace, and the overwrite question is the command's purpose (set) or
// never asked (show writes nothing).
class CliAlignmentHost final : public AlignmentHost {
 public:
  // Keeps references to the document, trace, settings and context, so these must outlive the host.
  CliAlignmentHost(DocumentData& doc, CommandTrace& trace, int comPort, bool confirmed,
                   const std::vector<AlignSetting>& settings, Context& context)
      : doc_(doc),
        trace_(trace),
        comPort_(comPort),
        confirmed_(confirmed),
        settings_(settings),
        context_(context) {}

  // The caution is printed even under --yes. Without a terminal on standard input nothing is
  // asked, so a script has to pass --yes.
  bool AskCaution() override {
    context_.err << context_.prompter.MessageText(sid::kAlignmentCaution) << "\n";
    if (confirmed_) return true;
    if (!InteractiveInput()) {
      context_.err << "rp58-cli align: " << CliText("加上 --yes 以确认") << "\n";
      return false;
    }
    // The question is empty because the caution printed above already serves as its text.
    return AskOnTerminal("", context_);
  }

  bool ReadRadio() override {
    // The read goes into a copy, so a transfer that breaks off, or settings that do not fit, leave
    // doc_ as it was.
    RadioImage scratch = doc_.RawImage();
    const bool read = RunTransferOn("align", sid::kReadTitle, clone::kReadSteps, trace_, comPort_,
                                    context_, [&](CloneContext& ctx) {
                                      int progress = 0;
                                      return CloneRead(ctx, scratch, progress);
                                    });
    if (!read) return false;
    // Before the alignment mode changes anything, the read is kept.
    KeepRead(scratch, ReadOrigin{ReadKind::kAlignment, {}}, context_);
    // The settings are checked against the radio's channels before it is
    // switched into the alignment mode.
    DocumentData radio = doc_;
    radio.EditRawImage() = scratch;
    // Must follow the new image: `radio` was copied from doc_, and its groups would otherwise
    // still be those of the old image.
    radio.RereadGroups();
    for (const AlignSetting& setting : settings_) {
      // Stops at the first setting that does not fit. The reason stays in problem_ for RunAlign to
      // print, while a failed transfer leaves it empty.
      problem_ = AlignSettingProblem(radio, setting);
      if (!problem_.empty()) return false;
    }
    doc_.EditRawImage() = scratch;
    doc_.SetCameFromRadio(true);
    return true;
  }
  // Why the settings do not fit the radio read ("" when they do).
  const std::string& Problem() const { return problem_; }

  bool AskOverwrite() override { return true; }

  // Nothing is returned to the session, so the outcome is kept in written_, which stays false when
  // no write was asked for.
  void WriteRadio() override {
    const RadioImage image = doc_.RawImage();
    written_ = RunTransferOn("align", sid::kWriteTitle, clone::kDirectWriteSteps, trace_, comPort_,
                             context_, [&](CloneContext& ctx) {
                               int progress = 0;
                               return CloneWrite(ctx, image, progress);
                             });
  }

  void Wait(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  bool Written() const { return written_; }

 private:
  DocumentData& doc_;
  CommandTrace& trace_;
  int comPort_;
  bool confirmed_;
  const std::vector<AlignSetting>& settings_;
  Context& context_;
  bool written_ = false;
  std::string problem_;
};

// The --channel/--item/--value triples, in the order given.
bool ParseSettings(const Arguments& args, std::vector<AlignSetting>& out, std::string& problem) {
  // Each option sets its bit in `have`, and 7 completes a triple, so the order within one is free:
  // --item, --channel, --value gives 2, 3, 7. `current` is not reset afterwards, because all three
  // fields must be set again before the next push.
  AlignSetting current;
  int have = 0;  // bits: 1 channel, 2 item, 4 value
  auto number = [](const std::string& text, int& v) {
    char* end = nullptr;
    // The whole text must be a number: "12x" stops at the x and is refused. An overflowing number
    // comes back as the limit of long, which the range test refuses too, and that range also makes
    // the cast to int lossless. The callers apply their own narrower limits.
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || n < -1000 || n > 1000) return false;
    v = static_cast<int>(n);
    return true;
  };
  for (const auto& [name, value] : args.ordered) {
    int bit = 0;
    if (name == "--channel") {
      bit = 1;
      // The comma expression stores the text in `problem` and then returns false; the refusals
      // below work the same way.
      if (!number(value, current.channel)) return problem = CliText("--channel 需要一个数字"), false;
      if (current.channel < 1 || current.channel > ChannelTable::kChannels)
        return problem = CliText("--channel 为 1 到 16"), false;
    } else if (name == "--item") {
      bit = 2;
      const auto item = ParseAlignItem(value);
      if (!item) return problem = CliText("--item 为 0..5 或 power、mic、deviation、tone、frequency、sensitivity"), false;
      current.item = *item;
    } else if (name == "--value") {
      bit = 4;
      if (!number(value, current.value)) return problem = CliText("--value 需要一个数字"), false;
      if (current.value < 0 || current.value > 255)
        return problem = FormatString(sid::kAlignValueRange, value), false;
    } else {
      continue;
    }
    // A bit seen twice before the triple is complete means a part is missing, as in --channel 1
    // --channel 2.
    if (have & bit) return problem = CliText("每个 --channel 都需要自己的 --item 和 --value"), false;
    have |= bit;
    if (have == 7) {
      out.push_back(current);
      have = 0;
    }
  }
  if (have != 0) return problem = CliText("每个 --channel 都需要自己的 --item 和 --value"), false;
  if (out.empty()) return problem = CliText("set 需要 --channel C --item K --value V"), false;
  return true;
}

// The setting as it was given, the same in both languages.
std::string SettingText(const AlignSetting& s) {
  return "--channel " + std::to_string(s.channel) + " --item " +
         std::to_string(static_cast<int>(s.item)) + " --value " + std::to_string(s.value);
}

constexpr std::string_view kSwitchOffAndOn = CliNoop("请将电台关闭并重新开启。");

// What the radio was left in when the entry failed.
std::string EntryFailureText(const AlignmentSession& session, const std::string& problem) {
  // The stop decides the text, since it tells how far the radio got. The two stops handled here
  // may leave it in the alignment mode, so their texts add the advice to switch it off and on.
  switch (session.LastEntryStop()) {
    case AlignmentSession::EntryStop::kModeSwitch:
      return CliText("切换到校准模式时线路出错（连接线断开？）：电台可能已处于校准模式。") +
             CliText(kSwitchOffAndOn);
    case AlignmentSession::EntryStop::kChannelSelect:
      switch (session.LastSelectResult()) {
        case AlignResult::kWrongAnswer:
          return CliText("电台已进入校准模式，但拒绝了信道 1，仍处于校准模式。") +
                 CliText(kSwitchOffAndOn);
        case AlignResult::kNoAck:
          return CliText("电台已进入校准模式，但没有应答信道 1 的选择，仍处于校准模式。") +
                 CliText(kSwitchOffAndOn);
        default:
          return CliText("选择信道 1 时线路出错（连接线断开？）：电台可能仍处于校准模式。") +
                 CliText(kSwitchOffAndOn);
      }
    default:
      break;
  }
  // Not switched: the radio was read at most.
  if (problem.empty()) return CliText("电台没有进入校准模式");
  return CliFormat("%1；电台没有进入校准模式", problem);
}

// Why the settings stopped, and what the radio was left in.
std::string StopText(const AlignApplied& applied, const std::vector<AlignSetting>& settings) {
  // `failed` is used as an index, so call this only after a stop other than kNone, as RunAlign
  // does.
  const std::string setting = SettingText(settings[applied.failed]);
  // Cases that break out go on to the shared texts below: one for a missing answer, one for the
  // remaining results, taken as a line error. An unconfirmed end of transmitting has its own
  // warning whatever the result, because the radio may still be sending.
  switch (applied.stop) {
    case AlignStop::kStopTransmit:
      return CliFormat("警告：电台没有确认停止发射（%1）。请检查它是否仍在发射，如是，请将电台关闭并重新开启。",
                       setting);
    case AlignStop::kStartTransmit:
      if (applied.result == AlignResult::kWrongAnswer)
        return CliFormat("电台拒绝开始发射（%1）；没有保存也没有写入任何内容。", setting);
      break;
    default:
      if (applied.result == AlignResult::kWrongAnswer)
        return CliFormat("电台拒绝了 %1；没有写入任何内容。", setting);
      break;
  }
  if (applied.result == AlignResult::kNoAck)
    return CliFormat("电台没有应答（%1）；没有保存也没有写入任何内容。电台可能仍处于校准模式：", setting) +
           CliText(kSwitchOffAndOn);
  return CliFormat("线路出错（%1，连接线断开？）；没有保存也没有写入任何内容。电台可能仍处于校准模式：",
                   setting) +
         CliText(kSwitchOffAndOn);
}

}  // namespace

Exit RunAlign(const Arguments& args, Context& context) {
  const Command& command = *FindCommand("align");
  const std::string& action = args.operands[0];
  if (action != "show" && action != "set")
    return UsageError(command, CliText("第一个参数为 show 或 set"), context);
  const bool set = action == "set";
  std::vector<AlignSetting> settings;
  std::string problem;
  // Parsed before the device is resolved or opened, so a malformed setting is refused without
  // touching the radio.
  if (set && !ParseSettings(args, settings, problem)) return UsageError(command, problem, context);
  if (!set && args.Option("--channel") != nullptr)
    return UsageError(command, CliText("show 不接受 --channel"), context);
  std::string device;
  int comPort = 1;
  if (!ResolveDeviceOption(command, args, context, device, comPort)) return Exit::Usage;
  SerialPort port;
  if (!OpenPort(port, device, comPort, context)) return Exit::Failure;

  DocumentData doc;
  SetDocumentDefaults(doc);
  doc.Packed();
  // The trace, host and session each refer to objects declared above them. Keep this order, so
  // that they are destroyed before what they use.
  CommandTrace trace("align", port, context);
  CliAlignmentHost host(doc, trace, comPort, args.Flag("--yes"), settings, context);
  AlignmentSession session(doc, trace.Link(), host);
  AlignApplied applied;
  const auto entry = session.Run([&](AlignmentSession& s) {
    if (!set) {
      for (const std::string& line : AlignShowLines(s)) context.out << line << "\n";
      return false;  // leaves the mode without writing
    }
    // `applied` lives outside the callback because the code after Run needs it for the messages
    // and exit code.
    applied = ApplyAlignSettings(s, settings);
    // A value stored before the radio failed to confirm the end of
    // transmitting was seen live: it is written.
    return applied.stop == AlignStop::kNone || applied.stop == AlignStop::kStopTransmit;
  });
  if (entry != AlignmentSession::EntryResult::kEntered) {
    // Declined: AskCaution said what to add.
    if (entry == AlignmentSession::EntryResult::kFailed)
      context.err << "rp58-cli align: " << EntryFailureText(session, host.Problem()) << "\n";
    return Exit::Failure;
  }
  if (!set) return Exit::Ok;
  if (applied.stop != AlignStop::kNone) {
    context.err << "rp58-cli align: " << StopText(applied, settings) << "\n";
    // An unconfirmed end of transmitting goes on from here, since the callback let the session
    // write in that case.
    if (applied.stop != AlignStop::kStopTransmit) return Exit::Failure;
  }
  // False both when the transfer failed and when the session did not ask for a write.
  if (!host.Written()) return Exit::Failure;
  context.prompter.ShowMessage(sid::kWriteComplete, {}, MessageIcon::Information);
  // With kStopTransmit and a successful write, the user sees the warning and the completion
  // message, yet the exit code is Failure, so a script notices that the radio needs a look.
  return applied.stop == AlignStop::kNone ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
