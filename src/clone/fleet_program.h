// Programming a fleet: the same document into one radio after another, each
// with its own ANI code, each recorded in a log line. The per-radio step is
// Download's checked write (read first, identity check, the radio's own
// bytes kept) with an optional read-back verify.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "clone/clone_context.h"
#include "clone/clone_write.h"
#include "document/read_archive.h"
#include "document/document_file.h"
#include "document/fleet_plan.h"
#include "image/document_data.h"

namespace rp58 {

// ANI codes counting up from a decimal start, keeping its width: "0099" for
// three radios gives 0099, 0100, 0101.
class AniSequence {
 public:
  // False with `problem` set when `start` is not 1 to 15 decimal digits, or
  // when the code of radio `count` (0: no limit known yet) would need more
  // digits than `start` has.
  static bool Check(const std::string& start, long long count, std::string& problem);
  explicit AniSequence(std::string start) : start_(std::move(start)) {}
  // The code of radio `index` (0 for the first); nothing when it no longer
  // fits the start's width.
  std::optional<std::string> Code(long long index) const;

 private:
  std::string start_;
};

// What happened to one radio of the run: a line of the log.
struct FleetRadioRecord {
  std::string time;  // ISO 8601, local time with its offset
  std::string serialNumber, productionNumber, model, band;  // as read; "" when nothing was read
  std::string ani;                                          // written; "" when none
  int messageId = 0;    // 0: ok; else the failure's message (string id)
  std::string messageArg;
  std::string writtenSha256, readSha256;  // of the 430-byte document form (split 0.0)
  RadioImage written;                     // what was sent, after the merge
  std::optional<RadioImage> readBack;     // the verify's read, when it differs
  long long position = 0;                 // its place in the run (1..)
  std::string label;                      // the plan's label for it
  std::string plan;                       // what the plan gave it (FleetPlan::Describe)
  bool skipped = false;  // already logged as programmed (resume): nothing written, not a radio of the run
  // Written, but the verify was cancelled (an Ok record): logged as
  // "written, verify cancelled" instead of "ok".
  bool verifyCancelled = false;
  bool Ok() const { return messageId == 0; }
};

// The log file: CSV with a header, one line per radio, each line appended
// in one write so that a crash never leaves half a line.
inline constexpr const char kFleetLogHeader[] =
    "time,serial_number,production_number,model,band,ani,result,written_sha256,read_sha256,"
    "position,label,plan";
// The line of `record`; `result` is "ok" or the failure's message text.
std::string FleetLogLine(const FleetRadioRecord& record, const std::string& result);
// Whether the log can be appended to, asked before the first radio: false
// with `error` ("file: why") for a folder, FIFO, device, a missing folder or
// a file this user may not write. Writes nothing.
bool CheckFleetLog(const std::string& path, std::string& error);
// Appends `line` whole (the header first when the file is missing or empty,
// a missing line end of the last line mended first). False with `error`
// ("file: why", the real cause) when it was not written; the file is then
// as it was.
bool AppendFleetLog(const std::string& path, const std::string& line, std::string& error);
// The largest log ProgrammedSerials reads (a million radios' lines).
inline constexpr std::size_t kMaxFleetLogRead = 256u << 20;
// The serial numbers of the radios logged ok in a fleet log, in order
// (none for a log that is not a regular file or larger than the cap).
// What a fleet log says: the serial numbers of the radios logged ok, in
// order, and the position of the last of them (logs without the position
// column count their lines). A missing or unreadable log says nothing.
// One radio logged ok: its serial number, its ANI code ("" when the run
// set none) and the log's time of it.
struct FleetLogRadio {
  std::string serial, ani, time;
};
struct FleetLogState {
  std::vector<std::string> programmed;
  std::vector<FleetLogRadio> radios;  // the same radios, with ANI and time
  long long lastPosition = 0;
};
FleetLogState ReadFleetLog(const std::string& path);
std::vector<std::string> ProgrammedSerials(const std::string& path);

// One radio: the checked write of `doc` with `ani` (when not empty) as its
// ANI code, then, with `verify`, the read-back compare. `keepRead` sees
// every image read from the radio (for the archive); the radio is written
// only when its read was kept, or as `unkept` says. Each failure's message
// is shown through the context's prompter as usual and also kept in the
// record; a verify that finds differences is kVerifyFailed with the read in
// `readBack`, shown by the caller (which names the fields).
struct FleetStep {
  // Keeps every image read from the radio (the archive) as the read before
  // the write or the verify read, and relabels the read before a write that
  // did not begin (kNotWritten): "" or why not.
  std::function<std::string(const RadioImage&, ReadKind)> keepRead;
  // What the write does when the read before it could not be kept.
  UnkeptRead unkept = UnkeptRead::kRefuse;
  // The verify runs as its own transfer (a new title and range): the caller
  // passes the runner that gives it a context.
  std::function<bool(const std::function<bool(CloneContext&)>&)> runVerify;
  // Per-radio values: the row of the radio's serial number or of its
  // position replaces the ANI code and channel fields (checked beforehand).
  const FleetPlan* plan = nullptr;
  // Resume: a radio whose serial number is here is read but not written
  // (the record is `skipped`).
  const std::set<std::string>* alreadyProgrammed = nullptr;
};
FleetRadioRecord ProgramRadio(CloneContext& ctx, const DocumentData& doc, const std::string& ani,
                              long long position, bool verify, const FleetStep& step);

// The run: radio after radio until position `count` (0: no limit) or a
// stop, starting after position `first` (a resumed run: the ANI codes go on
// from there too). Before each radio `announce` (its index, 0 for position
// 1, and ANI code), then `program` does it; `record` keeps its outcome
// (false ends the run: the log could not be written). A skipped radio gets
// `skipped` instead and the same position goes to the next radio. A radio
// cancelled while the tool still waited for it ends the run without a
// record. `stop` is asked before each radio.
struct FleetRunHooks {
  std::function<void(long long index, const std::string& ani, bool firstOfRun)> announce;
  std::function<FleetRadioRecord(long long position, const std::string& ani)> program;
  std::function<bool(const FleetRadioRecord& record)> record;
  std::function<void(const FleetRadioRecord& record)> skipped;
  std::function<bool()> stop;
};
struct FleetRunResult {
  long long done = 0;  // radios recorded (this run)
  long long good = 0;  // of them programmed
  bool aniExhausted = false;  // the next code would not have fit
};
FleetRunResult RunFleet(long long count, const std::string& aniStart, const FleetRunHooks& hooks,
                        long long first = 0);

}  // namespace rp58
