// Writing a PDF file safely, and the job sheet as a PDF page.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <functional>

#include "base/safe_file.h"

namespace rp58 {

// Draws with `draw` on a PDF printer with `layout` into the core's atomic
// file for `path` (a temporary file beside it, renamed over it when
// complete), so a failure leaves any file that was there. NotRegular for a
// folder, FIFO or device as the target; CannotWrite also when `draw` failed.
AtomicWrite WritePdfFile(const QString& path, const QPageLayout& layout, const QString& docName,
                         const std::function<bool(QPrinter&)>& draw);

// The job sheet's lines on an A4 page in the interface font (the first line
// as the title; long lines wrap).
AtomicWrite WriteJobSheetPdf(const QString& path, const QStringList& lines, const QString& docName);

}  // namespace rp58
