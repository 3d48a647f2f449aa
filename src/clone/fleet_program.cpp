#include "clone/fleet_program.h"

#include <ctime>

#include "base/prompter.h"
#include "base/safe_file.h"
#include "base/string_table.h"
#include "clone/clone_verify.h"
#include "clone/clone_write.h"
#include "document/document_file.h"
#include "image/general_settings.h"
#include "image/hardware_settings.h"
#include "image/option_texts.h"
#include "image/signalling_settings.h"

namespace rp58 {

namespace {

constexpr std::size_t kAniDigits = 15;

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
class RecordingPrompter final : public Prompter {
 public:
  explicit RecordingPrompter(Prompter& inner) : inner_(inner) {}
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
  Prompter& inner_;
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

bool AniSequence::Check(const std::string& start, long long count, std::string& problem) {
  if (start.empty() || start.size() > kAniDigits ||
      start.find_first_not_of("0123456789") != std::string::npos) {
    problem = "--ani-start must be 1 to 15 decimal digits";
    return false;
  }
  if (count > 0 && !AniSequence(start).Code(count - 1)) {
    problem = "the ANI code of radio " + std::to_string(count) + " would not fit in " +
              std::to_string(start.size()) + " digits";
    return false;
  }
  return true;
}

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

std::string FleetLogLine(const FleetRadioRecord& r, const std::string& result) {
  const std::string fields[] = {r.time, r.serialNumber, r.productionNumber, r.model, r.band,
                                r.ani,  result,         r.writtenSha256,    r.readSha256};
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

std::vector<std::string> ProgrammedSerials(const std::string& path) {
  std::vector<std::string> serials;
  std::string text;
  if (ReadFileCapped(path, kMaxFleetLogRead, text) != FileRead::Ok) return serials;
  std::size_t next = text.find('\n');  // past the header
  while (next != std::string::npos && next + 1 < text.size()) {
    const std::size_t begin = next + 1;
    next = text.find('\n', begin);
    std::string line = text.substr(begin, next == std::string::npos ? std::string::npos : next - begin);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // time,serial,production,model,band,ani,result: the first six never hold a comma.
    std::vector<std::string> f;
    std::size_t at = 0;
    for (int i = 0; i < 7 && at <= line.size(); ++i) {
      const std::size_t comma = std::min(line.find(',', at), line.size());
      f.push_back(line.substr(at, comma - at));
      at = comma + 1;
    }
    if (f.size() == 7 && f[6] == "ok" && !f[1].empty()) serials.push_back(f[1]);
  }
  return serials;
}

FleetRadioRecord ProgramRadio(CloneContext& ctx, const DocumentData& doc, const std::string& ani,
                              bool verify, const FleetStep& step) {
  FleetRadioRecord record;
  record.ani = ani;
  RecordingPrompter prompter(ctx.prompter);
  CloneContext own{ctx.link, ctx.sink, prompter, ctx.comPort};

  DocumentData data = doc;
  if (!ani.empty()) {
    AniRecord code = SignallingSettings::UnpackAni(data.image);
    code.code = ani;
    SignallingSettings::PackAni(code, data.image);
  }
  std::optional<RadioImage> read;
  CheckedWriteHooks seen;
  seen.afterRead = [&](const RadioImage& radio) { read = radio; };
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
  if (!written) {
    record.messageId = prompter.id != 0 ? prompter.id : sid::kFleetCancelled;
    record.messageArg = prompter.arg;
    return record;
  }
  record.written = data.image;
  record.writtenSha256 = ImageSha256(data.image);
  if (!verify) return record;

  VerifyResult result;
  const auto check = [&](CloneContext& vctx) {
    CloneContext v{vctx.link, vctx.sink, prompter, vctx.comPort};
    result = VerifyWritten(v, data.image);
    return result.outcome != VerifyOutcome::kNotRead;
  };
  if (step.runVerify ? !step.runVerify(check) : !check(own)) {
    record.messageId = prompter.id != 0 ? prompter.id : sid::kFleetVerifyNotRead;
    record.messageArg = prompter.arg;
    return record;
  }
  if (step.keepRead) {
    const std::string problem = step.keepRead(result.readBack);
    if (!problem.empty()) prompter.ShowMessage(sid::kArchiveFailed, problem, MessageIcon::Warning);
  }
  if (result.outcome == VerifyOutcome::kDiffers) {
    record.messageId = sid::kVerifyFailed;
    record.readBack = result.readBack;
  }
  return record;
}

FleetRunResult RunFleet(long long count, const std::string& aniStart, const FleetRunHooks& hooks) {
  FleetRunResult result;
  const AniSequence ani(aniStart.empty() ? "0" : aniStart);
  while ((count == 0 || result.done < count) && !(hooks.stop && hooks.stop())) {
    std::string code;
    if (!aniStart.empty()) {
      const std::optional<std::string> next = ani.Code(result.done);
      if (!next) {
        result.aniExhausted = true;
        break;
      }
      code = *next;
    }
    if (hooks.announce) hooks.announce(result.done, code);
    const FleetRadioRecord record = hooks.program(code);
    if (record.serialNumber.empty() && record.messageId == sid::kFleetCancelled) break;
    ++result.done;
    if (record.Ok()) ++result.good;
    if (hooks.record && !hooks.record(record)) break;
  }
  return result;
}

}  // namespace rp58
