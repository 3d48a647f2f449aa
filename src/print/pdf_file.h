// Writing a PDF file safely, and the job sheet as a PDF page.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <functional>

namespace rp58 {

// Draws with `draw` on a PDF printer with `layout` into a temporary file
// beside `path` and renames it over `path` when complete, so a failure
// leaves any file that was there. False when anything failed (`draw`
// returning false included).
bool WritePdfFile(const QString& path, const QPageLayout& layout, const QString& docName,
                  const std::function<bool(QPrinter&)>& draw);

// The job sheet's lines on an A4 page in the interface font (the first line
// as the title; long lines wrap).
bool WriteJobSheetPdf(const QString& path, const QStringList& lines, const QString& docName);

}  // namespace rp58
