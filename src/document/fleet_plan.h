// A fleet plan: per-radio values for a run that writes one document into
// many radios. A CSV file whose header names its columns: `Serial` or
// `Position` (1 = the first radio of the run) says which radio a row is
// for, then any of `ANI`, `Label` (a customer label for the log) and channel
// fields as `<channel>.<column>` with the channel CSV's column names, with
// or without their unit ("3.Tag", "5.Receive" or "5.Receive (MHz)").
//
// The plan is checked whole against the document before the first radio:
// every row's values are applied to a copy with the rules of the channel CSV
// import, so a plan that parses never fails on a radio. Core, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/channel_csv.h"
#include "image/document_data.h"

namespace rp58 {

struct FleetPlanField {
  int channel = 0;     // 1..16
  std::string column;  // the channel CSV's header name ("Tag", "Receive (MHz)")
  std::string name;    // as the plan's header has it ("3.Tag")
  std::string value;
};

struct FleetPlanRow {
  int row = 0;                // record of the plan file (1 = the header)
  std::string serial;         // the radio's serial number, or
  long long position = 0;     // its place in the run (1..), 0 for a serial row
  std::string label;          // "" when none
  std::optional<std::string> ani;
  std::vector<FleetPlanField> fields;
};

struct FleetPlanCheck {
  bool ok = false;
  std::vector<CsvRefusal> problems;  // row, column, text and reason of each
  // The problems as lines (at most a screenful, then how many more).
  std::string Message() const;
};

class FleetPlan {
 public:
  // Parses `csv` and checks every row against `doc`; on failure the plan
  // is left empty.
  FleetPlanCheck Load(std::string_view csv, const DocumentData& doc);

  bool Empty() const { return rows_.empty(); }
  const std::vector<FleetPlanRow>& Rows() const { return rows_; }
  // The row for a radio: its serial number's row, else its position's.
  const FleetPlanRow* Find(const std::string& serial, long long position) const;
  // Puts the row's ANI and channel values into `doc` (its unpacked groups
  // and the image's ANI code). Checked by Load, so false only for a document
  // other than the one the plan was checked against.
  static bool Apply(const FleetPlanRow& row, DocumentData& doc);
  // "ANI=0101; 3.Tag=ALPHA": what the row gives a radio, for the log.
  static std::string Describe(const FleetPlanRow& row);

 private:
  std::vector<FleetPlanRow> rows_;
};

}  // namespace rp58
