/*
 * Shows a list of differences in a table and hands it on as clipboard text, a printed page or a
 * PDF. The constructor copies the entries into table cells, and every output is read back from
 * those cells, so it follows the sort order on the screen. Print and ExportPdf share the HTML that
 * HtmlText builds, while ClipboardText makes a plain tab-separated version. In question mode the
 * dialog's result is the answer: accept for Yes, reject for No.
 */
#include "app/diff_list_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "base/prompter.h"
#include "base/string_table.h"
#include "print/pdf_file.h"
#include "ui/translation.h"

namespace rp58 {
namespace {

// Place cells sort by place, then by number (channel 2 before channel 10).
class PlaceItem : public QTableWidgetItem {
 public:
  PlaceItem(const QString& text, int key) : QTableWidgetItem(text), key_(key) {}
  bool operator<(const QTableWidgetItem& other) const override {
    const auto* p = dynamic_cast<const PlaceItem*>(&other);
    // Compares the numeric keys when both cells are PlaceItems; with any other kind of cell it
    // falls back to the base class comparison.
    return p != nullptr ? key_ < p->key_ : QTableWidgetItem::operator<(other);
  }

 private:
  // The sort key, computed by the constructor of the dialog from the entry's place and number.
  int key_;
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Place, field, first value, second value. The loops of ClipboardText and HtmlText run over this
// count, so a new column needs a cell in every row.
constexpr int kColumns = 4;

}  // namespace

DiffLanguage CurrentDiffLanguage() { return CurrentUiLanguage(); }

CDiffListDlg::CDiffListDlg(Mode mode, const QString& heading, const QString& oldTitle,
                           const QString& newTitle, const std::vector<DiffEntry>& entries,
                           DiffLanguage language, Prompter& prompter, const QString& question,
                           QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setObjectName(QStringLiteral("DiffList"));
  auto* layout = new QVBoxLayout(this);
  // Kept as a member because HtmlText reads the heading back from the label.
  heading_ = new QLabel(heading, this);
  heading_->setObjectName(QStringLiteral("heading"));
  heading_->setWordWrap(true);
  layout->addWidget(heading_);

  table_ = new QTableWidget(static_cast<int>(entries.size()), kColumns, this);
  table_->setObjectName(QStringLiteral("differences"));
  table_->setHorizontalHeaderLabels({Tr("位置"), Tr("字段"), oldTitle, newTitle});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the list for the buttons (the arrows move in it); otherwise
  // a keyboard user could never reach Yes.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  for (int r = 0; r < static_cast<int>(entries.size()); ++r) {
    const DiffEntry& e = entries[static_cast<std::size_t>(r)];
    // The place weighs 1000 and the number is added: place 2 with number 10 gives 2010, which
    // sorts after number 2 (2002) and before place 3 (3000). This order holds while numbers stay
    // between 0 and 999.
    const int key = static_cast<int>(e.place) * 1000 + e.number;
    table_->setItem(r, 0, new PlaceItem(Q(DiffPlaceText(e, language)), key));
    table_->setItem(r, 1, new QTableWidgetItem(Q(e.field)));
    table_->setItem(r, 2, new QTableWidgetItem(Q(e.oldText)));
    table_->setItem(r, 3, new QTableWidgetItem(Q(e.newText)));
  }
  // Sorting is switched on only once every cell is set. With sorting active, setting a cell of the
  // sort column could move its row at once, and the next cells for index r would land in a
  // different row.
  table_->setSortingEnabled(true);
  table_->sortItems(0);
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(table_);
  // The table is then only a header row, so a line of text says that nothing differs. HtmlText has
  // its own row for the same case.
  if (entries.empty()) {
    auto* none = new QLabel(StringTr(sid::kNoChanges), this);
    none->setObjectName(QStringLiteral("noChanges"));
    layout->addWidget(none);
  }

  auto* tools = new QDialogButtonBox(this);
  auto* copy = tools->addButton(Tr("复制(&C)"), QDialogButtonBox::ActionRole);
  copy->setObjectName(QStringLiteral("copy"));
  connect(copy, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(ClipboardText()); });
  auto* print = tools->addButton(Tr("打印(&P)..."), QDialogButtonBox::ActionRole);
  print->setObjectName(QStringLiteral("print"));
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  auto* pdf = tools->addButton(Tr("导出PDF(&E)..."), QDialogButtonBox::ActionRole);
  pdf->setObjectName(QStringLiteral("pdf"));
  connect(pdf, &QPushButton::clicked, this, [this] { AskPdf(); });
  layout->addWidget(tools);

  if (mode == Mode::kQuestion) {
    auto* ask = new QLabel(question, this);
    ask->setObjectName(QStringLiteral("question"));
    layout->addWidget(ask);
    auto* answer = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    // Alt+Y / Alt+N, or Y / N alone as in a message box; Enter stays No.
    QPushButton* yes = answer->button(QDialogButtonBox::Yes);
    QPushButton* no = answer->button(QDialogButtonBox::No);
    yes->setText(Tr("是(&Y)"));
    no->setText(Tr("否(&N)"));
    no->setDefault(true);
    // The key is taken from the button's text: "&Y" gives the shortcut Alt+Y, and key() drops the
    // modifier, which leaves Y. The loop therefore has to follow setText, and a translated text
    // must keep its & letter.
    for (QPushButton* button : {yes, no}) {
      auto* plain = new QShortcut(QKeySequence(button->shortcut()[0].key()), this);
      connect(plain, &QShortcut::activated, button, &QPushButton::click);
    }
    connect(answer, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(answer, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(answer);
  } else {
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setText(Tr("关闭"));
    // A Close button has the reject role, so the box emits rejected and not accepted.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
  }
  resize(720, 420);
}

// Puts a tab after columns 0 to 2 and a newline after column 3. The item pointers need no null
// check because the constructor fills each cell of each row.
QString CDiffListDlg::ClipboardText() const {
  QString text;
  for (int c = 0; c < kColumns; ++c) {
    text += table_->horizontalHeaderItem(c)->text() + (c + 1 < kColumns ? "\t" : "\n");
  }
  for (int r = 0; r < table_->rowCount(); ++r) {
    for (int c = 0; c < kColumns; ++c) {
      text += table_->item(r, c)->text() + (c + 1 < kColumns ? "\t" : "\n");
    }
  }
  return text;
}

// Builds one table with the heading above it. Texts from the document are escaped, so a name with
// < or & in it prints as typed. The placeholder is replaced before any cell is appended, so a "%1"
// within a cell stays as it is.
QString CDiffListDlg::HtmlText() const {
  QString html = QStringLiteral("<p>%1</p><table border=1 cellspacing=0 cellpadding=3><tr>")
                     .arg(heading_->text().toHtmlEscaped());
  for (int c = 0; c < kColumns; ++c) {
    html += "<th>" + table_->horizontalHeaderItem(c)->text().toHtmlEscaped() + "</th>";
  }
  html += "</tr>";
  for (int r = 0; r < table_->rowCount(); ++r) {
    html += "<tr>";
    for (int c = 0; c < kColumns; ++c) {
      html += "<td>" + table_->item(r, c)->text().toHtmlEscaped() + "</td>";
    }
    html += "</tr>";
  }
  // The span of 4 must follow kColumns.
  if (table_->rowCount() == 0) html += "<tr><td colspan=4>" + StringTr(sid::kNoChanges) + "</td></tr>";
  return html + "</table>";
}

void CDiffListDlg::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(ClipboardText());
    return;
  }
  // Other keys must go on to QDialog, which turns Esc into reject and Enter into a click on the
  // default button.
  QDialog::keyPressEvent(event);
}

void CDiffListDlg::Print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  // On Accepted the dialog has stored the user's choices in `printer`; on cancel nothing is
  // rendered.
  if (dialog.exec() != QDialog::Accepted) return;
  QTextDocument doc;
  doc.setHtml(HtmlText());
  doc.print(&printer);
}

// WritePdfFile supplies the printer and the callback draws the list on it. Each result other than
// Ok shows one message with the path and returns false, so a caller need not report the failure
// again.
bool CDiffListDlg::ExportPdf(const QString& path) {
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                           QPageLayout::Millimeter);
  const AtomicWrite written =
      WritePdfFile(path, layout, windowTitle(), [this](QPrinter& printer) {
        QTextDocument doc;
        doc.setHtml(HtmlText());
        doc.print(&printer);
        return true;
      });
  const std::string shown = path.toStdString();
  switch (written) {
    case AtomicWrite::Ok:
      return true;
    case AtomicWrite::NotRegular:
      prompter_.ShowMessage(sid::kSaveTargetNotRegular, shown, MessageIcon::Error);
      return false;
    // Both leave the switch for the common message below.
    case AtomicWrite::CannotCreate:
    case AtomicWrite::CannotWrite:
      break;
  }
  prompter_.ShowMessage(sid::kFileCreateError, shown, MessageIcon::Error);
  return false;
}

void CDiffListDlg::AskPdf() {
  FileDialogOptions options;
  // The filter's name in the interface language, as File > 导出PDF... shows it.
  options.filter = (Tr("PDF文件 (*.pdf)") + QStringLiteral("|*.pdf||")).toStdString();
  options.defaultExtension = "pdf";
  options.promptOverwrite = true;
  // No path means the user cancelled, and nothing is written. The result is dropped because
  // ExportPdf has already told the user about a failure.
  if (const auto path = prompter_.ChooseSavePath(options)) ExportPdf(Q(*path));
}

}  // namespace rp58
