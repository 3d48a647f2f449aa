/*
 * Programs one document into a series of radios over a single open port, optionally with a
 * per-radio plan, a running ANI code, a verify and a log. RunProgram checks the options, log,
 * document and plan before it opens the port, then hands RunFleet a set of hooks. Those hooks
 * announce a radio, program it through ProgramRadio, and report and log its record. The hooks and
 * the step refer to locals of RunProgram, which must outlive the RunFleet call. The exit code is
 * Ok only when the run is complete and each radio done is good.
 */
#include <cstdlib>
#include <filesystem>
#include <set>

#include "base/safe_file.h"
#include "base/file_problem.h"
#include "clone/clone_protocol.h"
#include "base/string_table.h"
#include "cli_files.h"
#include "cli_safety.h"
#include "cli_transfer.h"
#include "clone/fleet_program.h"
#include "cli_text.h"
#include "commands.h"
#include "grid/document_diff.h"

namespace rp58::cli {

namespace {

// Upper limit for --count; 0 is kept for a run without a given count.
constexpr long long kMaxCount = 1000000;
// 16 MiB, that is 16,777,216 bytes; the cap bounds how much of a plan file is read into memory.
constexpr std::size_t kMaxPlanBytes = 16u << 20;

// Reads and checks the plan against `doc`; the message names every row that
// would not fit.
bool LoadPlan(const std::string& path, const DocumentData& doc, FleetPlan& plan, Context& context) {
  std::string text;
  const FileRead read = ReadFileCapped(path, kMaxPlanBytes, text);
  if (read != FileRead::Ok) {
    context.prompter.ShowMessage(sid::kPlanReadError, FileReadProblem(read, path), MessageIcon::Error);
    return false;
  }
  const FleetPlanCheck check = plan.Load(text, doc);
  if (check.ok) return true;
  context.prompter.ShowMessage(sid::kPlanRefused, check.Message(), MessageIcon::Error);
  return false;
}

// The failure's message in the CLI's language; a verify names the fields.
std::string ResultText(const FleetRadioRecord& r, DiffLanguage language, Context& context) {
  // Tested before Ok(), so a cancelled verify gets its own text whatever Ok() says of the record.
  if (r.verifyCancelled) return context.prompter.MessageText(sid::kWrittenVerifyCancelled);
  if (r.Ok()) return "ok";
  std::string arg = r.messageArg;
  // With a read-back at hand, the record's own argument is replaced by the differing fields,
  // joined by "; ". Without one, the argument is used as it came.
  if (r.messageId == sid::kVerifyFailed && r.readBack) {
    arg.clear();
    for (const DiffEntry& e : VerifyDifferences(r.written, *r.readBack, language))
      arg += (arg.empty() ? "" : "; ") + DiffLine(e, language);
  }
  std::string text = context.prompter.MessageText(r.messageId, arg);
  // The text also goes into the log line and the one-line reports, so its line feeds become
  // spaces.
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

}  // namespace

Exit RunProgram(const Arguments& args, Context& context) {
  const Command& command = *FindCommand("program");
  std::string device;
  int comPort = 1;
  if (!ResolveDeviceOption(command, args, context, device, comPort)) return Exit::Usage;
  const DiffLanguage language = ChangeListLanguage();
  context.prompter.SetEnglish(language == DiffLanguage::kEnglish);
  long long count = 0;
  if (const std::string* c = args.Option("--count")) {
    char* end = nullptr;
    count = std::strtoll(c->c_str(), &end, 10);
    // "12x" leaves `end` at "x" and is refused, as is an empty value. A number too large for long
    // long saturates and fails the kMaxCount test. An explicit 0 is refused too, since 0 stands
    // for no count.
    if (c->empty() || *end != '\0' || count < 1 || count > kMaxCount)
      return UsageError(command, CliText("--count 需要 1 到 1000000 之间的数字"), context);
  }
  if (const std::string* start = args.Option("--ani-start")) {
    std::string problem;
    // The start code is checked together with the count, which is why --count is parsed first;
    // without --count it is checked against 0.
    if (!AniSequence::Check(*start, count, problem)) return UsageError(command, problem, context);
  }
  const std::string* log = args.Option("--log");
  const bool verify = args.Flag("--verify");
  // The log is checked before the first radio: a run whose records cannot
  // be kept is not started.
  if (log != nullptr) {
    std::string problem;
    // The comma expression only fills in the message: when the log is the document itself,
    // `problem` takes the log's path and the condition becomes true. When CheckFleetLog fails, it
    // is not evaluated and the problem already set is kept.
    if (!CheckFleetLog(*log, problem) ||
        (SameFile(*log, args.operands[0]) && (problem = *log, true))) {
      context.prompter.ShowMessage(sid::kLogRefused, problem, MessageIcon::Error);
      return Exit::Failure;
    }
  }
  const bool resume = args.Flag("--resume");
  // Needed before the resume block below, which dereferences `log`.
  if (resume && log == nullptr) return UsageError(command, CliText("--resume 需要 --log"), context);

  DocumentData doc;
  if (!LoadDocumentFile(args.operands[0], doc, context.prompter)) return Exit::Failure;
  doc.Repacked();  // as Download does before the transfer
  FleetPlan plan;
  if (const std::string* path = args.Option("--plan")) {
    if (!LoadPlan(*path, doc, plan, context)) return Exit::Failure;
  }
  // A resumed run writes no radio the log has as programmed and goes on
  // after the last of them.
  std::set<std::string> programmed;
  long long first = 0;
  if (resume) {
    const FleetLogState state = ReadFleetLog(*log);
    programmed.insert(state.programmed.begin(), state.programmed.end());
    // The last logged position is also the number of positions to skip. With 3 in the log the run
    // starts at index 3, and the message names radio 4.
    first = state.lastPosition;
    // With --count 10 and a last position of 10 nothing is left to do, so the command succeeds
    // before the question and before the port is opened.
    if (count > 0 && first >= count) {
      context.err << context.prompter.MessageText(sid::kFleetSummary, "0/0") << "\n";
      return Exit::Ok;
    }
    context.err << context.prompter.MessageText(sid::kFleetResumeFrom, std::to_string(first + 1)) << "\n";
  }
  const std::string name = std::filesystem::path(args.operands[0]).filename().string();
  // The question is put only when InteractiveInput() holds; otherwise the run goes ahead unasked,
  // even without --yes.
  if (!args.Flag("--yes") && InteractiveInput() &&
      !AskOnTerminal(context.prompter.MessageText(sid::kFleetConfirm, name), context)) {
    context.err << "rp58-cli program: " << CliText("没有写入任何内容") << "\n";
    return Exit::Failure;
  }
  SerialPort port;
  if (!OpenPort(port, device, comPort, context)) return Exit::Failure;
  // One trace serves the whole run, so it is made once here and passed to each transfer.
  CommandTrace trace("program", port, context);

  FleetStep step;
  // The document's path is worked out once and held by the hook; each archived read then carries
  // it as its origin.
  step.keepRead = [&context, written = WrittenDocumentPath(args.operands[0])](
                      const RadioImage& image, ReadKind kind) {
    return ArchiveOnly(image, ReadOrigin{kind, written}, context);
  };
  step.unkept = UnkeptReadPolicy(args);
  // Null tells the step that there is no plan. Both this pointer and the one below refer to
  // locals, so neither the plan nor the set may go away before RunFleet returns.
  step.plan = plan.Empty() ? nullptr : &plan;
  step.alreadyProgrammed = resume ? &programmed : nullptr;
  // Shared by the transfers, which get its address, and the stop hook, which reports its value to
  // RunFleet.
  bool stop = false;
  FleetRunHooks hooks;
  hooks.stop = [&stop] { return stop; };
  hooks.announce = [&context](long long index, const std::string& code, bool firstOfRun) {
    if (!firstOfRun) context.err << context.prompter.MessageText(sid::kFleetNextRadio) << "\n";
    context.err << context.prompter.MessageText(sid::kFleetRadio, std::to_string(index + 1)) << "\n";
    if (!code.empty()) context.err << context.prompter.MessageText(sid::kFleetAniUsed, code) << "\n";
  };
  // The transfer's own result is dropped, because the record filled in by the callback carries the
  // outcome. If the callback does not run, a default record is returned.
  hooks.program = [&](long long position, const std::string& code) {
    FleetRadioRecord record;
    RunTransferOn(
        "program", sid::kWriteTitle, clone::kCheckedWriteSteps, trace, comPort, context,
        [&](CloneContext& ctx) {
          record = ProgramRadio(ctx, doc, code, position, verify, step);
          return record.Ok();
        },
        &stop);
    return record;
  };
  hooks.skipped = [&context](const FleetRadioRecord& record) {
    context.err << context.prompter.MessageText(sid::kFleetAlreadyProgrammed, record.serialNumber) << "\n";
  };
  // Returns false only when the log line could not be appended; a radio that failed still returns
  // true once it is logged, or when there is no log.
  hooks.record = [&](const FleetRadioRecord& record) {
    const std::string result = ResultText(record, language, context);
    if (!record.plan.empty() || !record.label.empty())
      context.err << context.prompter.MessageText(
                         sid::kFleetPlanUsed,
                         record.label.empty() ? record.plan : record.label + " (" + record.plan + ")")
                  << "\n";
    if (record.verifyCancelled) {
      context.err << record.serialNumber << ": " << result << "\n";
    } else if (record.Ok()) {
      context.err << context.prompter.MessageText(sid::kFleetRadioOk, record.serialNumber) << "\n";
    } else {
      // A failed verify gets a message listing the fields, in addition to the failure line that
      // other errors get as well.
      if (record.messageId == sid::kVerifyFailed)
        context.prompter.ShowMessage(sid::kVerifyFailed, result, MessageIcon::Error);
      context.err << context.prompter.MessageText(sid::kFleetRadioFailed, result) << "\n";
    }
    if (log == nullptr) return true;
    std::string error;
    if (AppendFleetLog(*log, FleetLogLine(record, result), error)) return true;
    context.prompter.ShowMessage(sid::kFleetLogFailed, error, MessageIcon::Error);
    return false;
  };
  const std::string* aniStart = args.Option("--ani-start");
  const FleetRunResult run = RunFleet(count, aniStart ? *aniStart : "", hooks, first);
  // The width is that of the start code: a start of "995" reports that the next code needs more
  // than 3 digits.
  if (run.aniExhausted)
    context.err << "rp58-cli program: "
                << CliFormat("下一个 ANI 编码需要多于 %1 位", std::to_string(aniStart->size())) << "\n";
  const long long done = run.done, good = run.good;
  context.err << context.prompter.MessageText(sid::kFleetSummary,
                                       std::to_string(good) + "/" + std::to_string(done))
              << "\n";
  // Without a count, one radio done is enough. With one, the skipped positions count too: for
  // --count 10 resumed at 4, 6 done is complete and 5 is not.
  const bool complete = count == 0 ? done > 0 : first + done == count;
  return complete && good == done ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
