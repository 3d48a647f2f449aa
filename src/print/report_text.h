// The printed report's text: one page of fixed-layout lines whose columns are
// aligned with spaces, so it must be drawn in a fixed-pitch font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "image/document_data.h"
#include "image/general_settings.h"
#include "image/radio_image.h"
#include "image/signalling_settings.h"

namespace rp58 {

// The temporary groups as they were when printing began.
struct ReportSnapshot {
  MiscSettings misc;
  KeyFunctionSettings keys;
  ScanSettings scan;
  AniRecord ani;
  TwoToneParameters parameters;
  TwoTonePairTable pairs{};

  // Unpacks the groups from `image`. The pair-table decode may switch
  // `format` to Custom, as every decode of the table does.
  static ReportSnapshot Take(const RadioImage& image, TwoToneFormat& format);
};

// Where the report's lines start on the page, in character columns.
inline constexpr int kReportLeftMargin = 5;

// The shown form of a file name: name and extension without the directory.
// "<none>" (untitled) stays as it is.
std::string ReportFileName(std::string_view path);

// Every line of the page. Hardware, marketing, channels, default split and
// 2-tone format are read from `doc` (the live document values); `fileName`
// is the document's current file name (a path, or "<none>").
std::vector<std::string> ReportLines(const ReportSnapshot& snapshot, const DocumentData& doc,
                                     std::string_view fileName);

// The longest line's length in characters.
std::size_t WidestReportLine(const std::vector<std::string>& lines);

}  // namespace rp58
