/*
 * Programs a run of radios one after another from a single document and keeps a CSV log of them.
 * RunFleet owns the position counter and works through its hooks, deriving each radio's ANI code
 * from the start digits. ProgramRadio handles one radio: a checked write with archiving and an
 * optional plan row hooked in, then an optional verify, summed up in one record. FleetLogLine
 * turns a record into a log line, and ReadFleetLog takes the programmed serial numbers and the
 * highest good position back out of such a log.
 */
#include "clone/fleet_program.h"

#include <algorithm>
#include <ctime>

#include "base/prompter.h"
#include "base/safe_file.h"
#include "base/string_table.h"
#include "clone/clone_verify.h"
#include "clone/clone_write.h"
#include "document/csv_records.h"
#include "document/document_file.h"
#include "image/general_settings.h"
#include "image/hardware_settings.h"
#include "image/option_texts.h"
#include "image/signalling_settings.h"

namespace rp58 {

namespace {

constexpr std::size_t kAniDigits = layout::kAniCodeMaxDigits;

std::string Now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[40];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S%z", &local);
  std::string s = buf;
  if (s.size() > 5) s.insert(s.size() - 2, ":");  // +0100 -> +01:00
  return s;
}

// Quotes inside a quoted field are doubled, so a"b becomes "a""b", and each CR or LF turns into a
// space, which keeps every record on one line of the log.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c == '\r' || c == '\n' ? ' ' : c;
  }
  return out + "\"";
}

// Passes everything on and keeps the last message shown.
class RecordingPrompter final : public WorkerPrompter {
 public:
  explicit RecordingPrompter(WorkerPrompter& inner) : inner_(inner) {}
  // While this is 0, ProgramRadio puts its own id in the record for a failure. A No to AskYesNo is
  // not kept.
  int id = 0;
  std::string arg;
  void ShowMessage(int i, const std::string& a, MessageIcon icon) override {
    if (icon == MessageIcon::Error || icon == MessageIcon::Warning) {
      id = i;
      arg = a;
    }
    inner_.ShowMessage(i, a, icon);
  }
  bool AskYesNo(int i, const std::string& a) override { return inner_.AskYesNo(i, a); }
  bool AskYesNoDefaultNo(int i, const std::string& a) override {
    return inner_.AskYesNoDefaultNo(i, a);
  }
  bool AskOkCancel(int i, const std::string& a, MessageIcon icon) override {
    const bool ok = inner_.AskOkCancel(i, a, icon);
    if (!ok) {
      id = i;
      arg = a;
    }
    return ok;
  }
  Answer AskYesNoCancel(int i, const std::string& a) override { return inner_.AskYesNoCancel(i, a); }
  Answer AskSaveChanges(const std::string& f) override { return inner_.AskSaveChanges(f); }
  std::optional<std::string> ChooseOpenPath(const FileDialogOptions& o) override {
    return inner_.ChooseOpenPath(o);
  }
  std::optional<std::string> ChooseSavePath(const FileDialogOptions& o) override {
    return inner_.ChooseSavePath(o);
  }

 private:
  WorkerPrompter& inner_;
};

void Identify(const RadioImage& radio, FleetRadioRecord& r) {
  MarketingInfo marketing;
  marketing.Unpack(radio);
  HardwareSettings hw;
  hw.Unpack(radio);
  r.serialNumber = marketing.serialNumber;
  r.productionNumber = marketing.productionNumber;
  r.model = std::string(texts::At(texts::kModel, hw.model));
  r.band = std::string(texts::At(texts::kBand, static_cast<int>(hw.band)));
}

}  // namespace

// Digits are tested first because Code parses them with std::stoull, which throws on empty or
// non-numeric text. Codes only rise, so the last one decides: start "98" passes with count 2 (98,
// 99) and fails with count 3, which would need 100. A count of 0 has no last code and passes.
bool AniSequence::Check(const std::string& start, long long count, std::string& problem) {
  if (start.empty() || start.size() > kAniDigits ||
      start.find_first_not_of("0123456789") != std::string::npos) {
    problem = LocalText(sid::kAniStartDigits);
    return false;
  }
  if (count > 0 && !AniSequence(start).Code(count - 1)) {
    // "%1" the radio, "%2" the digits (a number: nothing to scan again).
    problem = FormatString(sid::kAniCodeTooLong, std::to_string(count));
    if (const auto at = problem.find("%2"); at != std::string::npos)
      problem.replace(at, 2, std::to_string(start.size()));
    return false;
  }
  return true;
}

// Adds index to the start and pads with zeros to the start's own width: "0098" with index 3 gives
// "0101". A sum needing more digits than the start has gives nullopt.
std::optional<std::string> AniSequence::Code(long long index) const {
  // 15 digits fit in an unsigned 64-bit number with room for any count.
  const unsigned long long first = std::stoull(start_);
  if (index < 0) return std::nullopt;
  const unsigned long long value = first + static_cast<unsigned long long>(index);
  if (value < first) return std::nullopt;
  std::string digits = std::to_string(value);
  if (digits.size() > start_.size()) return std::nullopt;
  return std::string(start_.size() - digits.size(), '0') + digits;
}

// The field order has to match kFleetLogHeader, since ReadFleetLog looks up its columns by header
// name. A position of 0 is logged as an empty field.
std::string FleetLogLine(const FleetRadioRecord& r, const std::string& result) {
  const std::string fields[] = {r.time,
                                r.serialNumber,
                                r.productionNumber,
                                r.model,
                                r.band,
                                r.ani,
                                result,
                                r.writtenSha256,
                                r.readSha256,
                                r.position > 0 ? std::to_string(r.position) : std::string(),
                                r.label,
                                r.plan};
  std::string line;
  for (const std::string& f : fields) line += (line.empty() ? "" : ",") + CsvField(f);
  return line;
}

bool CheckFleetLog(const std::string& path, std::string& error) {
  const AppendResult checked = CheckAppendTarget(path);
  if (checked.Ok()) return true;
  error = FileProblemText(path, checked);
  return false;
}

bool AppendFleetLog(const std::string& path, const std::string& line, std::string& error) {
  const AppendResult appended = AppendLines(path, line + "\n", kFleetLogHeader);
  if (appended.Ok()) return true;
  error = FileProblemText(path, appended);
  return false;
}

// A log that cannot be read within 64 MiB, or that lacks the serial_number or result column, gives
// an empty state without telling the caller why.
FleetLogState ReadFleetLog(const std::string& path) {
  constexpr std::size_t kLogCap = 64u << 20;
  FleetLogState state;
  std::string text;
  if (ReadFileCapped(path, kLogCap, text) != FileRead::Ok) return state;
  const CsvParse parsed = ParseCsv(text);
  if (parsed.records.empty()) return state;
  const std::vector<std::string>& header = parsed.records[0].fields;
  const auto column = [&header](const char* name) {
    const auto at = std::find(header.begin(), header.end(), name);
    return at == header.end() ? -1 : static_cast<int>(at - header.begin());
  };
  const int serial = column("serial_number"), result = column("result"), position = column("position");
  const int ani = column("ani"), time = column("time");
  if (serial < 0 || result < 0) return state;
  // Counts rows long enough to hold both required columns, failed ones included, because RunFleet
  // uses up a position for a failed radio too. It serves as the position where a row has no usable
  // one: after ok, failed, ok it is 3.
  long long line = 0;
  for (std::size_t i = 1; i < parsed.records.size(); ++i) {
    const std::vector<std::string>& f = parsed.records[i].fields;
    if (f.size() <= static_cast<std::size_t>(std::max(serial, result))) continue;
    ++line;
    // Only a good row with a serial number can raise lastPosition: a failed row 5 after a good row
    // 4 leaves it at 4.
    if (f[static_cast<std::size_t>(result)] != "ok" || f[static_cast<std::size_t>(serial)].empty())
      continue;
    state.programmed.push_back(f[static_cast<std::size_t>(serial)]);
    const auto field = [&f](int c) {
      return c >= 0 && static_cast<std::size_t>(c) < f.size() ? f[static_cast<std::size_t>(c)]
                                                              : std::string();
    };
    state.radios.push_back({f[static_cast<std::size_t>(serial)], field(ani), field(time)});
    long long at = line;
    if (position >= 0 && static_cast<std::size_t>(position) < f.size()) {
      const std::string& p = f[static_cast<std::size_t>(position)];
      if (!p.empty() && p.size() < 10 && p.find_first_not_of("0123456789") == std::string::npos)
        at = std::stoll(p);
    }
    state.lastPosition = std::max(state.lastPosition, at);
  }
  return state;
}

std::vector<std::string> ProgrammedSerials(const std::string& path) {
  return ReadFleetLog(path).programmed;
}

FleetRadioRecord ProgramRadio(CloneContext& ctx, const DocumentData& doc, const std::string& ani,
                              long long position, bool verify, const FleetStep& step) {
  FleetRadioRecord record;
  record.ani = ani;
  record.position = position;
  RecordingPrompter prompter(ctx.prompter);
  CloneContext own{ctx.link, ctx.sink, prompter, ctx.comPort};

  // A copy for this radio alone: its ANI code, plan row and the radio's own bytes merged in by the
  // write must not carry over to the next radio.
  DocumentData data = doc;
  if (!ani.empty()) {
    AniRecord code = SignallingSettings::UnpackAni(data.RawImage());
    code.code = ani;
    SignallingSettings::PackAni(code, data.EditRawImage());
  }
  // Set only after a good read. `radio` below may hold part of a block when the read fails, so the
  // record is filled from this copy.
  std::optional<RadioImage> read;
  CheckedWriteHooks seen;
  // The plan's row is known once the radio's serial number is; the merge of
  // the radio's own bytes comes after this.
  seen.afterRead = [&](const RadioImage& radio) {
    // CloneWriteChecked calls this before it compares the hardware, so a radio refused there is
    // still identified in the record.
    read = radio;
    MarketingInfo marketing;
    marketing.Unpack(radio);
    if (step.alreadyProgrammed && step.alreadyProgrammed->count(marketing.serialNumber) != 0) {
      record.skipped = true;
      return;
    }
    const FleetPlanRow* row = step.plan ? step.plan->Find(marketing.serialNumber, position) : nullptr;
    if (row == nullptr) return;
    FleetPlan::Apply(*row, data);
    record.label = row->label;
    record.plan = FleetPlan::Describe(*row);
    if (row->ani) record.ani = *row->ani;
  };
  seen.beforeWrite = [&record](const RadioImage&, const RadioImage&) { return !record.skipped; };
  // The radio's memory is archived before it is written over.
  const CheckedWriteHooks hooks = ArchiveBeforeWrite(step.keepRead, step.unkept, prompter, seen);
  RadioImage radio;
  int progress = 0;
  bool marketingEdited = false;  // the radio's own numbers are always kept
  const bool written = CloneWriteChecked(own, data, radio, progress, false, marketingEdited, hooks);
  record.time = Now();
  if (read) {
    Identify(*read, record);
    record.readSha256 = ImageSha256(*read);
  }
  // Tested before `written`, which a skip also leaves false; the radio would otherwise be recorded
  // as a failure.
  if (record.skipped) return record;
  if (!written) {
    // A cancel makes CloneWriteChecked return false without a message, so having no recorded id is
    // taken as a cancel.
    record.messageId = prompter.id != 0 ? prompter.id : sid::kFleetCancelled;
    record.messageArg = prompter.arg;
    return record;
  }
  record.written = data.RawImage();
  record.writtenSha256 = ImageSha256(data.RawImage());
  if (!verify) return record;

  VerifyResult result;
  // Takes link and sink from the context it is given but keeps the recording prompter, so a failed
  // read's message still reaches the record. A cancelled verify returns true here, hence the
  // separate cancelled() test below.
  const auto check = [&](CloneContext& vctx) {
    CloneContext v{vctx.link, vctx.sink, prompter, vctx.comPort};
    result = VerifyWritten(v, data.RawImage());
    return result.outcome != VerifyOutcome::kNotRead;
  };
  // A cancel while the verify waits (or reads) leaves a radio that was
  // written: not a failure, only unchecked.
  const auto cancelled = [&result] { return result.outcome == VerifyOutcome::kCancelled; };
  if ((step.runVerify ? !step.runVerify(check) : !check(own)) || cancelled()) {
    if (cancelled()) {
      record.verifyCancelled = true;
      return record;
    }
    record.messageId = prompter.id != 0 ? prompter.id : sid::kFleetVerifyNotRead;
    record.messageArg = prompter.arg;
    return record;
  }
  // Failing to keep the verify read only warns; the record's messageId is left alone.
  if (step.keepRead) {
    const std::string problem = step.keepRead(result.readBack, ReadKind::kVerify);
    if (!problem.empty()) prompter.ShowMessage(sid::kArchiveFailed, problem, MessageIcon::Warning);
  }
  if (result.outcome == VerifyOutcome::kDiffers) {
    record.messageId = sid::kVerifyFailed;
    record.readBack = result.readBack;
  }
  return record;
}

// `first` is the number of positions already taken and count includes them: first 10 with count 50
// leaves 40, while count 0 sets no limit. Codes are indexed from 0 and positions from 1, so first
// 3 with start "0100" gives position 4 and code "0103".
FleetRunResult RunFleet(long long count, const std::string& aniStart, const FleetRunHooks& hooks,
                        long long first) {
  FleetRunResult result;
  const AniSequence ani(aniStart.empty() ? "0" : aniStart);
  long long position = std::max(first, 0LL);  // positions taken before this radio
  bool firstOfRun = true;
  while ((count == 0 || position < count) && !(hooks.stop && hooks.stop())) {
    std::string code;
    if (!aniStart.empty()) {
      const std::optional<std::string> next = ani.Code(position);
      if (!next) {
        result.aniExhausted = true;
        break;
      }
      code = *next;
    }
    if (hooks.announce) hooks.announce(position, code, firstOfRun);
    firstOfRun = false;
    const FleetRadioRecord record = hooks.program(position + 1, code);
    // Cancelled with no serial number read, there is no radio to log, so the run ends uncounted. A
    // cancel after that is recorded like a failure and the loop goes on.
    if (record.serialNumber.empty() && record.messageId == sid::kFleetCancelled) break;
    // The position does not move, so the next radio is offered the same position and code.
    if (record.skipped) {
      if (hooks.skipped) hooks.skipped(record);
      continue;
    }
    // A failed radio uses up its position and code too, so this run gives them to no other.
    ++position;
    ++result.done;
    if (record.Ok()) ++result.good;
    if (hooks.record && !hooks.record(record)) break;
  }
  return result;
}

}  // namespace rp58
