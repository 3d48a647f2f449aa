// The job sheet: one page a customer can keep, in plain words: the
// document, the date, the dealer and the customer, the channels, the
// settings that matter to a user, the radios programmed and the image's
// SHA-256. The printed report stays the technician's page; this is the
// customer's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "image/document_data.h"

namespace rp58 {

struct JobSheetInfo {
  std::string documentName;  // the file's name; "" for an unsaved document
  std::string date;          // "2026-12-22"
  std::string dealer, customer;
  bool fromLog = false;              // a fleet log was given
  std::vector<std::string> serials;  // the serial numbers it lists as programmed
};

// A string-table text in the caller's language, "%1" replaced.
using JobSheetText = std::function<std::string(int id, const std::string& arg)>;

// Today in the local time zone, as JobSheetInfo::date wants it.
std::string JobSheetToday();

// The sheet's lines, top to bottom (empty lines separate the parts).
std::vector<std::string> JobSheetLines(const DocumentData& doc, const JobSheetInfo& info,
                                       const JobSheetText& text);

}  // namespace rp58
