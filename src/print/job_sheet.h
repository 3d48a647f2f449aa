// The job sheet: one page a customer can keep, in plain words: the
// document, the date, the dealer and the customer, the channels (a table),
// the settings that matter to a user, the radios programmed with their ANI
// codes and the image's SHA-256 with what it is for. The printed report stays the technician's page; this is the
// customer's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "image/document_data.h"

namespace rp58 {

// A radio the sheet lists: its serial number, ANI code and when it was
// programmed ("" where not known).
struct JobSheetRadio {
  std::string serial, ani, time;
};

struct JobSheetInfo {
  std::string documentName;  // the file's name; "" for an unsaved document
  std::string date;          // "2026-12-22"
  std::string dealer, customer;
  bool fromLog = false;              // a fleet log was given
  std::vector<JobSheetRadio> radios;  // the radios it lists as programmed
};

// A string-table text in the caller's language, "%1" replaced.
using JobSheetText = std::function<std::string(int id, const std::string& arg)>;

// Today in the local time zone, as JobSheetInfo::date wants it.
std::string JobSheetToday();

// The sheet's lines, top to bottom (empty lines separate the parts). A run
// of lines holding tabs is a table, its first line the column heads: the
// channels, and the radios programmed with their ANI codes.
std::vector<std::string> JobSheetLines(const DocumentData& doc, const JobSheetInfo& info,
                                       const JobSheetText& text);

// The lines for a terminal: each table's cells padded to its columns (a
// Chinese character takes two places).
std::vector<std::string> AlignedJobSheetLines(const std::vector<std::string>& lines);

}  // namespace rp58
