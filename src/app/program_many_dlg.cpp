/*
 * Programs a series of radios from one document, with the transfers on a worker thread and all
 * widget work on the GUI thread. StartRun checks the input, locks the controls and starts Run,
 * which feeds RunFleet with hooks. The hooks and Sink send small messages through Post, and
 * DrainMessages turns them into progress, table rows and status text. Full records travel in done_
 * under mutex_, with just their index in the message. Stopping takes two flags, stopAfter_ between
 * radios and interrupt_ for a wait in progress. Finished has to join the thread and clear running_
 * before another run can start.
 */
#include "app/program_many_dlg.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>
#include <ctime>

#include "clone/clone_protocol.h"
#include "app/diff_list_dlg.h"
#include "base/file_problem.h"
#include "base/prompter.h"
#include "base/safe_file.h"
#include "base/string_table.h"
#include "clone/clone_context.h"
#include "clone/serial_port.h"
#include "clone/transfer_sink.h"
#include "base/local_time.h"
#include "document/document.h"
#include "document/read_archive.h"
#include "grid/document_diff.h"
#include "grid/write_changes.h"
#include "ui/translation.h"

namespace rp58 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The order is shared with the column constants below and with the cells array in AddRecord, so a
// column added or moved here has to change in all three. The macro just marks the texts for
// translation; the constructor passes each one through Tr.
const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("RP58Win", "时间"),     QT_TRANSLATE_NOOP("RP58Win", "序列号"),
    QT_TRANSLATE_NOOP("RP58Win", "生产编号"), QT_TRANSLATE_NOOP("RP58Win", "型号"),
    QT_TRANSLATE_NOOP("RP58Win", "波段"),     QT_TRANSLATE_NOOP("RP58Win", "ANI"),
    QT_TRANSLATE_NOOP("RP58Win", "结果"),     QT_TRANSLATE_NOOP("RP58Win", "写入的 SHA-256"),
    QT_TRANSLATE_NOOP("RP58Win", "读取的 SHA-256"), QT_TRANSLATE_NOOP("RP58Win", "位置"),
    QT_TRANSLATE_NOOP("RP58Win", "标签"),           QT_TRANSLATE_NOOP("RP58Win", "计划"),
};
// The table's columns that a plan row fills before the run.
constexpr int kSerialColumn = 1, kAniColumn = 5, kResultColumn = 6, kPositionColumn = 9,
              kLabelColumn = 10, kPlanColumn = 11;
// The checksums go into the result's tooltip (and the log), not columns.
constexpr int kWrittenShaColumn = 7, kReadShaColumn = 8;
// 16 << 20 is 16,777,216 bytes, the largest plan LoadPlan will read into memory.
constexpr std::size_t kMaxPlanBytes = 16u << 20;

}  // namespace

// The worker's side: every call is a queued call into the window; a stop
// request cancels only while the tool still waits for a radio.
class CProgramManyDlg::Sink : public TransferSink {
 public:
  explicit Sink(CProgramManyDlg& dlg) : dlg_(dlg) {}
  void SetTitle(int id) override { dlg_.Post({Message::kTitle, id, 0}); }
  void SetRange(int range) override {
    started_ = false;
    dlg_.Post({Message::kRange, range, 0});
  }
  // The first position above 0 marks the radio as begun, and later calls can't undo that; SetRange
  // alone clears it, which the announce hook calls before each radio.
  void SetPosition(int position) override {
    started_ = started_ || position > 0;
    dlg_.Post({Message::kPosition, position, 0});
  }
  void SetStatus(int id, int number) override { dlg_.Post({Message::kStatus, id, number}); }
  void Done() override {}
  bool CancelRequested() override {
    // The exchange consumes the request, so one click is answered once. If the radio has already
    // begun, the answer is false and the request is gone here, but stopAfter_ still stands and
    // ends the run after this radio.
    if (!dlg_.interrupt_.exchange(false)) return false;
    return !started_;  // never in the middle of a radio
  }

 private:
  CProgramManyDlg& dlg_;
  bool started_ = false;
};

// Callable from the worker: it touches no widget. A drain is queued just when Push returns true,
// and that one call handles everything waiting by then, so a burst of progress messages doesn't
// need one event each.
void CProgramManyDlg::Post(const Message& m) {
  if (queue_.Push(m)) QMetaObject::invokeMethod(this, "DrainMessages", Qt::QueuedConnection);
}

// Runs on the GUI thread through the queued call. What a and b hold depends on the kind: a string
// id, a range, a position, or an index into done_.
void CProgramManyDlg::DrainMessages() {
  for (const Message& m : queue_.TakeAll()) {
    switch (m.kind) {
      case Message::kTitle:
        setWindowTitle(Tr("批量写入") + QStringLiteral(" - ") + FormatStringTr(m.a));
        break;
      case Message::kRange:
        bar_->setRange(0, m.a);
        bar_->setValue(0);
        break;
      case Message::kPosition:
        // Clamped to the maximum, since QProgressBar ignores a value outside its range and the bar
        // would stay where it was.
        bar_->setValue(std::min(m.a, bar_->maximum()));
        break;
      case Message::kStatus:
        SetStatusText(FormatStringTr(m.a, std::to_string(m.b)));
        break;
      case Message::kRecord:
        AddRecord(m.a);
        break;
      case Message::kSkipped: {
        std::string serial;
        {
          // The copy is taken under the lock because the worker may be appending to done_, and a
          // growing vector moves its elements. The lock is released before the label is touched.
          std::lock_guard lock(mutex_);
          serial = done_[static_cast<std::size_t>(m.a)].serialNumber;
        }
        SetStatusText(FormatStringTr(sid::kFleetAlreadyProgrammed, serial));
        break;
      }
      case Message::kFinished:
        Finished();
        break;
    }
  }
}

// The parameter is moved into setup_, so everything below reads setup_ and not setup.
CProgramManyDlg::CProgramManyDlg(ProgramManySetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("programMany"));
  setWindowTitle(Tr("批量写入"));
  auto* document = new QLabel(Q(setup_.documentName), this);
  ani_ = new QLineEdit(this);
  ani_->setObjectName(QStringLiteral("aniStart"));
  ani_->setPlaceholderText(Tr("不改变"));
  count_ = new QSpinBox(this);
  count_->setObjectName(QStringLiteral("count"));
  // 0 is the minimum, and a spin box shows its special text at the minimum; StartRun takes 0 as no
  // limit.
  count_->setRange(0, 100000);
  count_->setSpecialValueText(Tr("直到停止"));
  verify_ = new QCheckBox(Tr("写入后校验"), this);
  verify_->setObjectName(QStringLiteral("verify"));
  verify_->setChecked(setup_.verify);
  plan_ = new QLineEdit(this);
  plan_->setObjectName(QStringLiteral("plan"));
  plan_->setPlaceholderText(Tr("无（每台电台相同）"));
  planBrowse_ = new QPushButton(Tr("浏览..."), this);
  planBrowse_->setObjectName(QStringLiteral("planBrowse"));
  planBrowse_->setAutoDefault(false);
  connect(planBrowse_, &QPushButton::clicked, this, &CProgramManyDlg::ChoosePlan);
  // Fires when the field loses focus or Enter is pressed, so the plan's rows or its problems show
  // before Start. StartRun loads the file again, which picks up edits made to it in between.
  connect(plan_, &QLineEdit::editingFinished, this, [this] { LoadPlan(); });
  auto* planRow = new QHBoxLayout;
  planRow->addWidget(plan_, 1);
  planRow->addWidget(planBrowse_);
  auto* form = new QFormLayout;
  form->addRow(Tr("文档："), document);
  form->addRow(Tr("计划（CSV）："), planRow);
  form->addRow(Tr("ANI 起始编码："), ani_);
  form->addRow(Tr("电台数量："), count_);
  form->addRow(QString(), verify_);

  table_ = new QTableWidget(0, static_cast<int>(std::size(kColumns)), this);
  table_->setObjectName(QStringLiteral("radios"));
  QStringList headers;
  for (const char* c : kColumns) headers << Tr(c);
  table_->setHorizontalHeaderLabels(headers);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setColumnHidden(kWrittenShaColumn, true);
  table_->setColumnHidden(kReadShaColumn, true);
  // The result takes the room that is left: a failure reads in full.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(kResultColumn, QHeaderView::Stretch);
  table_->horizontalHeader()->setStretchLastSection(false);
  table_->setWordWrap(true);
  table_->setMinimumSize(720, 200);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);
  hint_ = new QLabel(FormatStringTr(sid::kNoAnswerHint), this);
  hint_->setObjectName(QStringLiteral("noAnswerHint"));
  hint_->setWordWrap(true);
  hint_->hide();
  bar_ = new QProgressBar(this);
  bar_->setTextVisible(false);

  start_ = new QPushButton(Tr("开始"), this);
  start_->setObjectName(QStringLiteral("start"));
  stop_ = new QPushButton(Tr("当前电台完成后停止"), this);
  stop_->setObjectName(QStringLiteral("stop"));
  stop_->setEnabled(false);
  resume_ = new QPushButton(Tr("从日志继续..."), this);
  resume_->setObjectName(QStringLiteral("resume"));
  save_ = new QPushButton(Tr("保存日志..."), this);
  save_->setObjectName(QStringLiteral("saveLog"));
  close_ = new QPushButton(Tr("关闭"), this);
  close_->setObjectName(QStringLiteral("2"));
  // In a dialog, an auto-default button is pressed by Enter. With that off, Enter in the ANI or
  // plan field can't start a run by accident.
  for (QPushButton* b : {start_, resume_, stop_, save_, close_}) b->setAutoDefault(false);
  connect(start_, &QPushButton::clicked, this, &CProgramManyDlg::Start);
  connect(resume_, &QPushButton::clicked, this, &CProgramManyDlg::Resume);
  connect(stop_, &QPushButton::clicked, this, &CProgramManyDlg::RequestStop);
  connect(save_, &QPushButton::clicked, this, &CProgramManyDlg::SaveLog);
  connect(close_, &QPushButton::clicked, this, &CProgramManyDlg::reject);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {start_, resume_, stop_, save_}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(table_, 1);
  layout->addWidget(status_);
  layout->addWidget(hint_);
  layout->addWidget(bar_);
  layout->addLayout(buttons);

  // Ticks twice a second for as long as the window lives. The running_ test keeps the hint hidden
  // between runs, and it goes away by itself once the link is active again.
  auto* timer = new QTimer(this);
  timer->setInterval(500);
  connect(timer, &QTimer::timeout, this,
          [this] { hint_->setVisible(running_ && activity_.QuietMs() >= kNoAnswerHintMs); });
  timer->start();
}

// Destroying a joinable std::thread ends the process, so the worker is joined here. Both flags are
// set first: a wait for a radio is cancelled, while a radio already begun is finished, and the
// destructor blocks until then. The worker uses members of this object, so they must outlive the
// join.
CProgramManyDlg::~CProgramManyDlg() {
  if (thread_.joinable()) {
    stopAfter_ = true;
    interrupt_ = true;
    thread_.join();
  }
}

// Line ends are reduced to a plain \n, so that texts with \r\n show no stray character in the
// label.
void CProgramManyDlg::SetStatusText(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  status_->setText(t);
}

// Clears what an earlier resumed run left behind; otherwise a fresh run would go on from that
// log's position, pass over its radios and append to its file.
void CProgramManyDlg::Start() {
  first_ = 0;
  programmed_.clear();
  log_.clear();
  StartRun();
}

// Refused during a run, since the worker holds a pointer to planRows_ and reads it without a lock.
// An empty path counts as success and means no plan. The old plan is dropped before the file is
// read, so a file that can't be read leaves no rows of the previous one.
bool CProgramManyDlg::LoadPlan() {
  if (running_) return false;
  // The table shows the plan until a run begins; the rows of a run stay.
  if (records_.empty()) table_->setRowCount(0);
  planRows_ = FleetPlan();
  const std::string path = plan_->text().trimmed().toStdString();
  if (path.empty()) return true;
  std::string text;
  const FileRead read = ReadFileCapped(path, kMaxPlanBytes, text);
  if (read != FileRead::Ok) {
    SetStatusText(FormatStringTr(sid::kPlanReadError, FileReadProblem(read, path)));
    return false;
  }
  const FleetPlanCheck check = planRows_.Load(text, setup_.doc);
  if (!check.ok) {
    SetStatusText(FormatStringTr(sid::kPlanRefused, check.Message()));
    return false;
  }
  // The preview is filled in only while no radio has been recorded. Its result cells get no item
  // at all, which AddRecord takes as a row still waiting for its outcome.
  if (records_.empty()) {
    for (const FleetPlanRow& r : planRows_.Rows()) {
      const int row = table_->rowCount();
      table_->insertRow(row);
      table_->setItem(row, kSerialColumn, new QTableWidgetItem(Q(r.serial)));
      table_->setItem(row, kAniColumn, new QTableWidgetItem(Q(r.ani.value_or(std::string()))));
      table_->setItem(row, kPositionColumn,
                      new QTableWidgetItem(r.position > 0 ? QString::number(r.position) : QString()));
      table_->setItem(row, kLabelColumn, new QTableWidgetItem(Q(r.label)));
      table_->setItem(row, kPlanColumn, new QTableWidgetItem(Q(FleetPlan::Describe(r))));
    }
    table_->resizeColumnsToContents();
  }
  SetStatusText(Tr("计划：%1 台电台").arg(planRows_.Rows().size()));
  return true;
}

void CProgramManyDlg::ChoosePlan() {
  const QString path = QFileDialog::getOpenFileName(this, Tr("计划（CSV）："), plan_->text(),
                                                    Tr("CSV 文件 (*.csv)"));
  if (path.isEmpty()) return;
  plan_->setText(path);
  LoadPlan();
}

// The log gives the set of radios to pass over and the last position used. With a last position of
// 12, first_ is 12 and the status line names 13 as the next. log_ is what makes AddRecord append
// each radio to the same file.
bool CProgramManyDlg::ResumeFrom(const QString& path) {
  if (running_) return false;
  const FleetLogState state = ReadFleetLog(path.toStdString());
  programmed_ = std::set<std::string>(state.programmed.begin(), state.programmed.end());
  first_ = state.lastPosition;
  log_ = path;
  SetStatusText(FormatStringTr(sid::kFleetResumeFrom, std::to_string(first_ + 1)));
  return StartRun();
}

void CProgramManyDlg::Resume() {
  const QString path = QFileDialog::getOpenFileName(this, Tr("从日志继续..."), QString(),
                                                    Tr("CSV 文件 (*.csv)"));
  if (!path.isEmpty()) ResumeFrom(path);
}

// Returns true once the worker has been started. Everything that can refuse the run comes before
// running_ is set, so a false leaves the controls as they were.
bool CProgramManyDlg::StartRun() {
  if (running_) return false;
  const std::string ani = ani_->text().trimmed().toStdString();
  const long long count = count_->value();
  if (!ani.empty()) {
    std::string problem;
    // The whole count is passed along with the start code, so a sequence that doesn't fit is
    // refused before the first radio is written.
    if (!AniSequence::Check(ani, count, problem)) {
      SetStatusText(Q(problem));
      return false;
    }
  }
  if (!LoadPlan()) return false;
  // The count includes the positions already in a resumed log. With a count of 10 and a log that
  // ends at 10, nothing is left and no thread is started; a count of 0 has no limit and skips this
  // test.
  if (count > 0 && first_ >= count) {
    SetStatusText(FormatStringTr(sid::kFleetSummary, "0/0"));
    return false;
  }
  running_ = true;
  // Both flags may still be set from the last run's stop, and would end this one at once, so they
  // are cleared before the thread exists.
  stopAfter_ = false;
  interrupt_ = false;
  for (QWidget* w : std::initializer_list<QWidget*>{start_, resume_, ani_, count_, verify_, plan_,
                                                    planBrowse_, close_, save_})
    w->setEnabled(false);
  stop_->setEnabled(true);
  activity_.Touch();
  // The widgets' values are captured by copy, because the worker must not read widgets. Assigning
  // to a thread_ that is still joinable would end the process; the running_ test above and the
  // join in Finished rule that out.
  thread_ = std::thread([this, count, ani, verify = verify_->isChecked(), first = first_] {
    Run(count, ani, verify, first);
  });
  return true;
}

// stopAfter_ is set before interrupt_. When the sink sees interrupt_ and cancels the wait, the
// stop hook already answers true and the fleet doesn't move on to another radio.
void CProgramManyDlg::RequestStop() {
  stopAfter_ = true;
  interrupt_ = true;
  stop_->setEnabled(false);
  SetStatusText(FormatStringTr(sid::kFleetStopAfterThis));
}

// The body of the worker thread. The locals built here are captured by reference in the hooks,
// which is sound because RunFleet is called and returns within this function.
void CProgramManyDlg::Run(long long count, std::string aniStart, bool verify, long long first) {
  WireTrace traced(*setup_.port, {LastTransferTracePath(), setup_.traceFile},
                   setup_.port->Settings().device, &activity_);
  SilentPrompter quiet;  // failures go into the table
  Sink sink(*this);
  FleetStep step;
  // No one is asked in the middle of a run: a radio whose memory could not
  // be archived is not written, and its row says why.
  const std::string written = setup_.documentName == kUntitled ? std::string() : setup_.documentName;
  // An empty result means the read was kept, any other text is the reason it wasn't. With no
  // archive directory the answer is also empty, so kRefuse doesn't block writing when archiving is
  // turned off.
  step.keepRead = [this, written](const RadioImage& image, ReadKind kind) {
    if (setup_.archiveDir.empty()) return std::string();
    const ArchiveResult kept = ArchiveRead(setup_.archiveDir, image, ReadOrigin{kind, written},
                                           setup_.archiveLimit, std::time(nullptr));
    return kept.ok ? std::string() : kept.error;
  };
  step.unkept = UnkeptRead::kRefuse;
  step.plan = planRows_.Empty() ? nullptr : &planRows_;
  step.alreadyProgrammed = programmed_.empty() ? nullptr : &programmed_;
  FleetRunHooks hooks;
  hooks.stop = [this] { return stopAfter_.load(); };
  // SetRange does more than size the bar: it resets the sink's started_, so a stop can again
  // cancel the wait for this next radio.
  hooks.announce = [&sink](long long, const std::string&, bool firstOfRun) {
    if (!firstOfRun) sink.SetStatus(sid::kFleetNextRadio, 0);
    sink.SetTitle(sid::kWriteTitle);
    sink.SetRange(clone::kCheckedWriteSteps);
  };
  hooks.program = [&](long long position, const std::string& code) {
    CloneContext ctx{traced, sink, quiet, setup_.port->Settings().portNumber};
    return ProgramRadio(ctx, setup_.doc, code, position, verify, step);
  };
  // A skipped radio goes into done_ so that the window can name it, but kSkipped just sets the
  // status line. It gets no row, and is not in the log or the summary.
  hooks.skipped = [this](const FleetRadioRecord& record) {
    int index = 0;
    {
      std::lock_guard lock(mutex_);
      done_.push_back(record);
      index = static_cast<int>(done_.size()) - 1;
    }
    Post({Message::kSkipped, index, 0});
  };
  // The record is stored before its index is posted, so the index is valid when the window looks
  // it up. done_ is not cleared between runs, and indexes simply go on. The answer is true each
  // time, as a log that can't be written is found in AddRecord, which calls RequestStop.
  hooks.record = [this](const FleetRadioRecord& record) {
    int index = 0;
    {
      std::lock_guard lock(mutex_);
      done_.push_back(record);
      index = static_cast<int>(done_.size()) - 1;
    }
    Post({Message::kRecord, index, 0});
    return true;
  };
  RunFleet(count, aniStart, hooks, first);
  // Posted last, after the message of every radio, and with nothing left to do here, so the join
  // in Finished returns almost at once.
  Post({Message::kFinished, 0, 0});
}

// Differs from LogResultText in the word for success alone, which is translated for the table. The
// cancelled verify is tested first, so that it isn't shown as a plain success.
QString CProgramManyDlg::ResultText(const FleetRadioRecord& r) const {
  if (r.verifyCancelled) return StringTr(sid::kWrittenVerifyCancelled);
  if (r.Ok()) return Tr("成功");
  return LogResultText(r);
}

QString CProgramManyDlg::LogResultText(const FleetRadioRecord& r) const {
  if (r.verifyCancelled) return StringTr(sid::kWrittenVerifyCancelled);
  if (r.Ok()) return QStringLiteral("ok");  // the log's word, which its readers look for
  std::string arg = r.messageArg;
  // When the bytes read back are at hand, the message lists the settings that differ in place of
  // the record's own argument.
  if (r.messageId == sid::kVerifyFailed && r.readBack) {
    const DiffLanguage language = CurrentDiffLanguage();
    arg = DiffLines(VerifyDifferences(r.written, *r.readBack, language), language);
  }
  QString text = FormatStringTr(r.messageId, arg);
  // Keeps the result on one line of the log. \r\n is replaced first, as a pair; replacing \n alone
  // would leave each \r behind.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text;
}

// Runs on the GUI thread once per finished radio: copies the record out of done_, shows it, then
// appends it to the log of a resumed run. records_ is the GUI thread's own list and needs no lock.
void CProgramManyDlg::AddRecord(int index) {
  FleetRadioRecord record;
  {
    std::lock_guard lock(mutex_);
    record = done_[static_cast<std::size_t>(index)];
  }
  records_.push_back(record);
  // The plan's row for this radio (shown before the run) takes its outcome.
  int row = -1;
  for (int r = 0; r < table_->rowCount() && row < 0; ++r) {
    const auto text = [this, r](int c) {
      return table_->item(r, c) ? table_->item(r, c)->text() : QString();
    };
    // A row that has a result is settled. A second record for the same radio therefore gets a new
    // row and doesn't overwrite the first.
    if (!text(kResultColumn).isEmpty()) continue;
    // A plan row with a serial number matches by that alone; one without matches by position. A
    // radio at position 3 takes a row with no serial and "3" as its position, but not a row that
    // names another serial.
    const bool bySerial = !text(kSerialColumn).isEmpty() && text(kSerialColumn) == Q(record.serialNumber);
    const bool byPosition = text(kSerialColumn).isEmpty() &&
                            text(kPositionColumn) == QString::number(record.position);
    if (bySerial || byPosition) row = r;
  }
  if (row < 0) {
    row = table_->rowCount();
    table_->insertRow(row);
  }
  const QString cells[] = {Q(LocalTimeText(record.time)), Q(record.serialNumber), Q(record.productionNumber),
                           Q(record.model), Q(record.band),         Q(record.ani),
                           ResultText(record), Q(record.writtenSha256), Q(record.readSha256),
                           QString::number(record.position), Q(record.label), Q(record.plan)};
  for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
    auto* item = new QTableWidgetItem(cells[c]);
    item->setToolTip(cells[c]);
    table_->setItem(row, c, item);
  }
  // Replaces the tooltip set in the loop, adding both checksums, whose columns are hidden.
  table_->item(row, kResultColumn)
      ->setToolTip(cells[kResultColumn] + QLatin1Char('\n') + Tr("写入的 SHA-256") + QStringLiteral(" ") +
                   cells[kWrittenShaColumn] + QLatin1Char('\n') + Tr("读取的 SHA-256") +
                   QStringLiteral(" ") + cells[kReadShaColumn]);
  table_->resizeRowToContents(row);
  table_->scrollToItem(table_->item(row, 0));
  SetStatusText(record.verifyCancelled ? Q(record.serialNumber) + QStringLiteral(": ") + ResultText(record)
                : record.Ok()         ? FormatStringTr(sid::kFleetRadioOk, record.serialNumber)
                            : FormatStringTr(sid::kFleetRadioFailed, ResultText(record).toStdString()));
  if (!log_.isEmpty()) {
    std::string error;
    if (!AppendFleetLog(log_.toStdString(), FleetLogLine(record, LogResultText(record).toStdString()), error)) {
      SetStatusText(FormatStringTr(sid::kFleetLogFailed, error));
      RequestStop();  // a run that cannot be logged cannot be resumed
    }
  }
  emit RadioDone(row);
}

// The join comes before running_ is cleared, so StartRun never meets a joinable thread_.
void CProgramManyDlg::Finished() {
  if (thread_.joinable()) thread_.join();
  running_ = false;
  setWindowTitle(Tr("批量写入"));  // no longer the last radio's step
  hint_->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{start_, resume_, ani_, count_, verify_, plan_,
                                                    planBrowse_, close_, save_})
    w->setEnabled(true);
  stop_->setEnabled(false);
  long long good = 0;
  // Counts every record since the window was opened, not just the last run: three radios with one
  // failure give "2/3".
  for (const FleetRadioRecord& r : records_) good += r.Ok() ? 1 : 0;
  SetStatusText(FormatStringTr(sid::kFleetSummary,
                               std::to_string(good) + "/" + std::to_string(records_.size())));
  // Has to come after running_ is cleared. A close that was put off calls the virtual reject from
  // this signal, and with running_ still set it would ask for a stop again and not close.
  emit RunEnded();
}

// With no records it returns true and creates no file.
bool CProgramManyDlg::SaveLogTo(const QString& path) {
  if (records_.empty()) return true;
  // All the rows in one append: a log is never left with part of a run.
  std::string lines;
  for (const FleetRadioRecord& r : records_) {
    // The line break goes between rows, so the text neither starts nor ends with one.
    if (!lines.empty()) lines += '\n';
    lines += FleetLogLine(r, LogResultText(r).toStdString());
  }
  std::string error;
  if (!AppendFleetLog(path.toStdString(), lines, error)) {
    SetStatusText(FormatStringTr(sid::kFleetLogFailed, error));
    return false;
  }
  // Said where it went; the next job sheet offers it.
  SetStatusText(FormatStringTr(sid::kFleetLogSaved, QDir::toNativeSeparators(path).toStdString()));
  // The callback is optional, and calling an empty std::function would throw.
  if (setup_.logSaved) setup_.logSaved(path.toStdString());
  return true;
}

void CProgramManyDlg::SaveLog() {
  const QString path = QFileDialog::getSaveFileName(this, Tr("保存日志..."), Verbatim("fleet-log.csv"),
                                                    Tr("CSV 文件 (*.csv)"), nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
  if (!path.isEmpty()) SaveLogTo(path);
}

// The Close button is disabled during a run, but Esc and the title bar still lead here. The
// connection is single-shot, so it doesn't outlive the close it was made for.
void CProgramManyDlg::reject() {
  if (running_) {
    RequestStop();  // the window closes when the run has ended
    connect(this, &CProgramManyDlg::RunEnded, this, &QDialog::reject, Qt::SingleShotConnection);
    return;
  }
  QDialog::reject();
}

}  // namespace rp58
