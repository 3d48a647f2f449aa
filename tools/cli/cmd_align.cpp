#include <chrono>
#include <cstdlib>
#include <thread>

#include "alignment/align_script.h"
#include "alignment/alignment_session.h"
#include "base/string_table.h"
#include "cli_safety.h"
#include "cli_transfer.h"
#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "commands.h"
#include "image/document_data.h"

namespace rp58::cli {

namespace {

constexpr int kCautionId = 110;

// The alignment run's desktop side on a terminal: the caution is confirmed
// by --yes or a "y", the read and the write are transfers on the command's
// trace, and the overwrite question is the command's purpose (set) or
// never asked (show writes nothing).
class CliAlignmentHost final : public AlignmentHost {
 public:
  CliAlignmentHost(DocumentData& doc, CommandTrace& trace, int comPort, bool confirmed,
                   Context& context)
      : doc_(doc), trace_(trace), comPort_(comPort), confirmed_(confirmed), context_(context) {}

  bool AskCaution() override {
    context_.err << context_.prompter.MessageText(kCautionId) << "\n";
    if (confirmed_) return true;
    if (!InteractiveInput()) {
      context_.err << "rp58-cli align: add --yes to confirm\n";
      return false;
    }
    return AskOnTerminal("", context_);
  }

  bool ReadRadio() override {
    RadioImage scratch = doc_.image;
    const bool read = RunTransferOn("align", sid::kReadTitle, 424, trace_, comPort_, context_,
                                    [&](CloneContext& ctx) {
                                      int progress = 0;
                                      return CloneRead(ctx, scratch, progress);
                                    });
    if (!read) return false;
    // Before the alignment mode changes anything, the read is kept.
    KeepRead(scratch, context_);
    doc_.image = scratch;
    doc_.cameFromRadio = true;
    return true;
  }

  bool AskOverwrite() override { return true; }

  void WriteRadio() override {
    const RadioImage image = doc_.image;
    written_ = RunTransferOn("align", sid::kWriteTitle, 427, trace_, comPort_, context_,
                             [&](CloneContext& ctx) {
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
  Context& context_;
  bool written_ = false;
};

// The --channel/--item/--value triples, in the order given.
bool ParseSettings(const Arguments& args, std::vector<AlignSetting>& out, std::string& problem) {
  AlignSetting current;
  int have = 0;  // bits: 1 channel, 2 item, 4 value
  auto number = [](const std::string& text, int& v) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || n < -1000 || n > 1000) return false;
    v = static_cast<int>(n);
    return true;
  };
  for (const auto& [name, value] : args.ordered) {
    int bit = 0;
    if (name == "--channel") {
      bit = 1;
      if (!number(value, current.channel)) return problem = "--channel needs a number", false;
    } else if (name == "--item") {
      bit = 2;
      const auto item = ParseAlignItem(value);
      if (!item) return problem = "--item is 0..5 or power, mic, deviation, tone, frequency, sensitivity", false;
      current.item = *item;
    } else if (name == "--value") {
      bit = 4;
      if (!number(value, current.value)) return problem = "--value needs a number", false;
    } else {
      continue;
    }
    if (have & bit) return problem = "each --channel needs its own --item and --value", false;
    have |= bit;
    if (have == 7) {
      out.push_back(current);
      have = 0;
    }
  }
  if (have != 0) return problem = "each --channel needs its own --item and --value", false;
  if (out.empty()) return problem = "set needs --channel C --item K --value V", false;
  return true;
}

}  // namespace

Exit RunAlign(const Arguments& args, Context& context) {
  const Command& command = *FindCommand("align");
  const std::string& action = args.operands[0];
  if (action != "show" && action != "set")
    return UsageError(command, "the first argument is show or set", context);
  const bool set = action == "set";
  std::vector<AlignSetting> settings;
  std::string problem;
  if (set && !ParseSettings(args, settings, problem)) return UsageError(command, problem, context);
  if (!set && args.Option("--channel") != nullptr)
    return UsageError(command, "show takes no --channel", context);
  std::string device;
  int comPort = 1;
  if (!ResolveDeviceOption(command, args, context, device, comPort)) return Exit::Usage;
  SerialPort port;
  if (!OpenPort(port, device, comPort, context)) return Exit::Failure;

  DocumentData doc;
  SetDocumentDefaults(doc);
  doc.Packed();
  CommandTrace trace("align", port, context);
  CliAlignmentHost host(doc, trace, comPort, args.Flag("--yes"), context);
  AlignmentSession session(doc, trace.Link(), host);
  bool applied = false;
  const auto entry = session.Run([&](AlignmentSession& s) {
    if (!set) {
      for (const std::string& line : AlignShowLines(s)) context.out << line << "\n";
      return false;  // leaves the mode without writing
    }
    for (const AlignSetting& setting : settings) {
      problem = AlignSettingProblem(s.Doc(), setting);
      if (!problem.empty()) return false;
    }
    std::size_t failed = 0;
    applied = ApplyAlignSettings(s, settings, failed);
    if (!applied)
      problem = "the radio refused channel " + std::to_string(settings[failed].channel) + ", item " +
                std::to_string(static_cast<int>(settings[failed].item)) + ", value " +
                std::to_string(settings[failed].value) + "; nothing was written";
    return applied;
  });
  if (entry != AlignmentSession::EntryResult::kEntered) {
    context.err << "rp58-cli align: the radio did not enter the alignment mode\n";
    return Exit::Failure;
  }
  if (!problem.empty()) {
    context.err << "rp58-cli align: " << problem << "\n";
    return Exit::Failure;
  }
  if (!set) return Exit::Ok;
  if (!host.Written()) return Exit::Failure;
  context.prompter.ShowMessage(sid::kWriteComplete, {}, MessageIcon::Information);
  return Exit::Ok;
}

}  // namespace rp58::cli
