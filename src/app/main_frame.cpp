#include "app/main_frame.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTimerEvent>

#include "alignment/raw_view_key.h"
#include "app/com_port_dlg.h"
#include "app/command_ids.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/help_viewer.h"
#include "app/toolbar_icons.h"
#include "app/translation.h"
#include "dialogs/about_dlg.h"
#include "dialogs/help_text_dlg.h"
#include "document/channel_csv_commands.h"
#include "document/string_table.h"
#include "grid/crp58_view.h"
#include "grid/grid_editing.h"
#include "print/report_print_commands.h"

namespace rp58 {
namespace {

constexpr int kClockTimerPeriodMs = 1000;
constexpr int kClockPaneWidth = 30;

// The prompt string of a command: status line, then "\n" and the tooltip.
void SplitPrompt(int id, QString& status, QString& tip) {
  const QString prompt = StringTr(id);
  status = prompt.section('\n', 0, 0);
  tip = prompt.section('\n', 1);
}

const char* const kColumnGroupTexts[kColumnGroups] = {
    QT_TRANSLATE_NOOP("RP58Win", "Pri主信道"),    QT_TRANSLATE_NOOP("RP58Win", "宽/窄"),
    QT_TRANSLATE_NOOP("RP58Win", "信道标识"),     QT_TRANSLATE_NOOP("RP58Win", "频率"),
    QT_TRANSLATE_NOOP("RP58Win", "副载波"),       QT_TRANSLATE_NOOP("RP58Win", "省电"),
    QT_TRANSLATE_NOOP("RP58Win", "功率"),         QT_TRANSLATE_NOOP("RP58Win", "扫描"),
    QT_TRANSLATE_NOOP("RP58Win", "发射超时"),     QT_TRANSLATE_NOOP("RP58Win", "静噪"),
    QT_TRANSLATE_NOOP("RP58Win", "ANI双音多频"),  QT_TRANSLATE_NOOP("RP58Win", "繁忙信道锁定"),
    QT_TRANSLATE_NOOP("RP58Win", "通讯圈外提示"), QT_TRANSLATE_NOOP("RP58Win", "双信道扫描"),
    QT_TRANSLATE_NOOP("RP58Win", "双重2音码")};

}  // namespace

CMainFrame::CMainFrame(CRP58App& app, QWidget* parent) : QMainWindow(parent), app_(app) {
  setObjectName(QStringLiteral("128"));
  int cx = kMinWindowWidth, cy = kMinWindowHeight;
  app_.Config().ReadWindowSize(cx, cy);
  setMinimumSize(kMinWindowWidth, kMinWindowHeight);
  resize(cx, cy);

  view_ = new CRP58View(app_.Doc().Data(), app_.Settings(), this);
  setCentralWidget(view_);
  GridEditingHooks editingHooks;
  editingHooks.markModified = [this] { app_.Doc().Core().SetModified(true); };
  editingHooks.openHelp = [this](int topic) { OpenHelp(topic); };
  editingHooks.writeColumnFlags = [this](const ColumnVisibility& flags) {
    app_.Config().WriteColumnVisibility(flags);
  };
  new CGridEditing(*view_, app_.Doc().Data(), app_.Settings(), std::move(editingHooks));
  new CRawViewKey(*view_, app_.Doc().Data(), [this] { return app_.IsServiceMode(); });

  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  UpdateCommandStates();
  UpdateRecentFiles();
  UpdateTitle();

  clockTimer_.start(kClockTimerPeriodMs, this);
  UpdateClock();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }

  connect(&app_.Doc(), &CRP58Doc::ViewsChanged, this, [this] {
    view_->RedrawAll();
    UpdateTitle();
  });
  connect(&app_.Doc(), &CRP58Doc::TitleChanged, this, &CMainFrame::UpdateTitle);
  connect(&app_.Doc(), &CRP58Doc::RecentFileOpened, this, &CMainFrame::UpdateRecentFiles);
  qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() {
  qApp->removeEventFilter(this);
  clockTimer_.stop();
  app_.Config().WriteOnExit(app_.Settings(), width(), height());
}

CHelpViewer* CMainFrame::HelpViewer() {
  if (!help_) help_ = std::make_unique<CHelpViewer>(this);
  return help_.get();
}

QAction* CMainFrame::MakeAction(int id, const QString& text, QList<QKeySequence> keys) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::number(id));
  action->setData(id);
  QString status, tip;
  SplitPrompt(id, status, tip);
  action->setStatusTip(status);
  if (!tip.isEmpty()) action->setToolTip(tip);
  action->setShortcuts(keys);
  connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
  actions_.insert(id, action);
  return action;
}

void CMainFrame::BuildMenus() {
  QMenuBar* bar = menuBar();
  using K = QKeySequence;

  QMenu* file = bar->addMenu(Tr("&F文件"));
  file->addAction(MakeAction(cmd::kFileNew, Tr("&N新建\tCtrl+N"), {K(Qt::CTRL | Qt::Key_N)}));
  file->addAction(MakeAction(cmd::kFileOpen, Tr("&O打开...\tCtrl+O"), {K(Qt::CTRL | Qt::Key_O)}));
  file->addAction(MakeAction(cmd::kFileSave, Tr("&S保存\tCtrl+S"), {K(Qt::CTRL | Qt::Key_S)}));
  file->addAction(MakeAction(cmd::kFileSaveAs, Tr("&A另存为...")));
  file->addSeparator();
  file->addAction(MakeAction(cmd::kFilePrint, Tr("&P打印...\tCtrl+P"), {K(Qt::CTRL | Qt::Key_P)}));
  file->addAction(MakeAction(cmd::kFilePrintPreview, Tr("&V打印预览")));
  file->addAction(MakeAction(cmd::kFilePrintSetup, Tr("&R打印设置...")));
  if (app_.Plugins().exportPdf) {
    QAction* pdf = MakeAction(ReportPrintCommands::kExportPdfCommand,
                              QString::fromLatin1(ReportPrintCommands::kExportPdfText));
    const QString prompt = QString::fromLatin1(ReportPrintCommands::kExportPdfPrompt);
    pdf->setStatusTip(prompt.section('\n', 0, 0));
    pdf->setToolTip(prompt.section('\n', 1));
    file->addAction(pdf);
  }
  file->addSeparator();
  file->addAction(
      MakeAction(kExportChannelsCsvCommand, QString::fromLatin1(kExportChannelsCsvText)));
  file->addAction(
      MakeAction(kImportChannelsCsvCommand, QString::fromLatin1(kImportChannelsCsvText)));
  file->addSeparator();
  file->addAction(MakeAction(cmd::kConfigure, Tr("&C设置", "File menu: configure")));
  file->addSeparator();
  recentAnchor_ = MakeAction(cmd::kFileMru1, QStringLiteral("Recent File"));
  file->addAction(recentAnchor_);
  for (int i = 0; i < kRecentFiles; ++i) {
    QAction* a = MakeAction(cmd::kFileMru1 + i, QString());
    a->setStatusTip(StringTr(cmd::kFileMru1));
    file->addAction(a);
    recentActions_ << a;
  }
  file->addSeparator();
  file->addAction(MakeAction(cmd::kAppExit, Tr("&X退出")));
  recentMenuHolder_ = file;

  QMenu* edit = bar->addMenu(Tr("&E编辑"));
  edit->addAction(MakeAction(cmd::kEditCopy, Tr("&C复制\tCtrl+C"),
                             {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)}));
  edit->addAction(MakeAction(cmd::kEditPaste, Tr("&P粘贴\tCtrl+V"),
                             {K(Qt::CTRL | Qt::Key_V), K(Qt::SHIFT | Qt::Key_Insert)}));

  QMenu* view = bar->addMenu(Tr("&V显示"));
  QAction* toolbarToggle = MakeAction(cmd::kViewToolbar, Tr("&T工具栏"));
  toolbarToggle->setCheckable(true);
  view->addAction(toolbarToggle);
  QAction* statusToggle = MakeAction(cmd::kViewStatusBar, Tr("&S状态栏"));
  statusToggle->setCheckable(true);
  view->addAction(statusToggle);
  QMenu* groups = view->addMenu(Tr("&I群组"));
  groups->addAction(MakeAction(cmd::kColumnSelect, Tr("&V选择显示")));
  groups->addSeparator();
  for (int n = 0; n < kColumnGroups; ++n) {
    QAction* a = MakeAction(cmd::kColumnGroupFirst + n, Tr(kColumnGroupTexts[n]));
    a->setCheckable(true);
    groups->addAction(a);
  }
  connect(groups, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
  QMenu* language = view->addMenu(Tr("&L语言"));
  auto* languages = new QActionGroup(this);
  for (const UiLanguage l : {UiLanguage::kChinese, UiLanguage::kEnglish}) {
    const bool english = l == UiLanguage::kEnglish;
    QAction* a = MakeAction(english ? cmd::kLanguageEnglish : cmd::kLanguageChinese,
                            english ? QStringLiteral("English") : Tr("中文"));
    a->setCheckable(true);
    a->setChecked(l == CurrentUiLanguage());
    languages->addAction(a);
    language->addAction(a);
  }

  QMenu* settings = bar->addMenu(Tr("&C设置", "menu title"));
  settings->addAction(MakeAction(cmd::kHardware, Tr("&H硬件")));
  settings->addAction(MakeAction(cmd::kScan, Tr("&S扫描")));
  settings->addAction(MakeAction(cmd::kPowerSave, Tr("&P省电")));
  settings->addAction(MakeAction(cmd::kKeyFunction, Tr("&K按键功能")));
  settings->addAction(MakeAction(cmd::kMarketing, Tr("&M市场编号")));
  settings->addAction(MakeAction(cmd::kSpecial, Tr("&I特殊功能")));

  QMenu* signalling = bar->addMenu(Tr("&S信号"));
  signalling->addAction(MakeAction(cmd::kAni, Tr("&ANI/快速拨号")));
  signalling->addAction(MakeAction(cmd::kTwoToneParam, Tr("双重2音")));
  signalling->addAction(MakeAction(cmd::kTwoToneTable, Tr("双重2音码表")));
  for (int id = cmd::kTwoToneTable + 1; id <= cmd::kSignallingLast; ++id)
    addAction(MakeAction(id, {}));

  QMenu* radio = bar->addMenu(Tr("&R电台操作"));
  radio->addAction(MakeAction(cmd::kUpload, Tr("&U读取")));
  radio->addAction(MakeAction(cmd::kDownload, Tr("&D写入")));
  radio->addAction(MakeAction(cmd::kAlignment, Tr("&A高级设置")));

  QMenu* help = bar->addMenu(Tr("&H帮助"));
  help->addAction(MakeAction(cmd::kHelpFinder, Tr("&H帮助主题")));
  help->addSeparator();
  help->addAction(MakeAction(cmd::kGetStarted, Tr("&G开始")));
  help->addAction(MakeAction(cmd::kCommonProblems, Tr("&C一般问题")));
  help->addSeparator();
  help->addAction(MakeAction(cmd::kAbout, Tr("&A关于RP58...")));

  for (QMenu* m : {file, edit, view, groups, language, settings, signalling, radio, help})
    m->installEventFilter(this);

  // Keys without a menu item.
  addAction(MakeAction(cmd::kHelp, {}, {K(Qt::Key_F1)}));
  addAction(
      MakeAction(cmd::kEditUndo, {}, {K(Qt::CTRL | Qt::Key_Z), K(Qt::ALT | Qt::Key_Backspace)}));
  addAction(
      MakeAction(cmd::kEditCut, {}, {K(Qt::CTRL | Qt::Key_X), K(Qt::SHIFT | Qt::Key_Delete)}));
  addAction(MakeAction(cmd::kNextPane, {}, {K(Qt::Key_F6)}));
  addAction(MakeAction(cmd::kPrevPane, {}, {K(Qt::SHIFT | Qt::Key_F6)}));
  addAction(MakeAction(cmd::kChannelAllocations, {}, {K(Qt::SHIFT | Qt::Key_F1)}));
}

void CMainFrame::BuildToolBar() {
  toolbar_ = new QToolBar(QStringLiteral("Standard"), this);
  toolbar_->setObjectName(QStringLiteral("59392"));
  toolbar_->setIconSize(QSize(kToolbarButtonWidth, kToolbarButtonHeight));
  toolbar_->setAllowedAreas(Qt::AllToolBarAreas);
  toolbar_->setMovable(true);
  const auto add = [this](int id) {
    QAction* a = actions_.value(id);
    if (!a) a = MakeAction(id, QString());
    a->setIcon(ToolbarIcon(id));
    toolbar_->addAction(a);
  };
  add(cmd::kFileNew);
  add(cmd::kFileOpen);
  toolbar_->addSeparator();
  add(cmd::kFileSave);
  toolbar_->addSeparator();
  add(cmd::kEditCopy);
  add(cmd::kEditPaste);
  toolbar_->addSeparator();
  add(cmd::kFilePrint);
  toolbar_->addSeparator();
  add(cmd::kUploadButton);
  add(cmd::kDownloadButton);
  toolbar_->addSeparator();
  add(cmd::kHelpIndex);
  // Menu items that share a button keep their menu text in the menu only.
  for (int id : {cmd::kUploadButton, cmd::kDownloadButton, cmd::kHelpIndex})
    actions_.value(id)->setText(actions_.value(id)->toolTip());
  addToolBar(Qt::TopToolBarArea, toolbar_);
  connect(toolbar_, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateCommandStates);
}

void CMainFrame::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("59393"));
  idle_ = new QLabel(StringTr(57345), bar);
  idle_->setObjectName(QStringLiteral("idle"));
  bar->addWidget(idle_, 1);
  for (const char* text : {"CAP", "NUM", "SCRL"}) {
    auto* pane = new QLabel(QString::fromLatin1(text), bar);
    pane->setObjectName(QString::fromLatin1(text));
    pane->setAlignment(Qt::AlignCenter);
    pane->setEnabled(false);  // shown greyed until a key event tells the state
    pane->setMinimumWidth(pane->sizeHint().width() + 6);
    bar->addPermanentWidget(pane);
  }
  clock_ = new QLabel(QStringLiteral("00:00"), bar);
  clock_->setObjectName(QStringLiteral("clock"));
  clock_->setAlignment(Qt::AlignCenter);
  // 30 pixels, or what " 00:00" needs in this font so the time is never cut.
  clock_->setFixedWidth(std::max(
      kClockPaneWidth, clock_->fontMetrics().horizontalAdvance(QStringLiteral(" 00:00")) + 6));
  bar->addPermanentWidget(clock_);
}

QString CMainFrame::ClockText() const {
  const QTime now = QTime::currentTime();
  return QString::asprintf(" %i:%02i", now.hour(), now.minute());
}

void CMainFrame::UpdateClock() { clock_->setText(ClockText()); }

void CMainFrame::timerEvent(QTimerEvent* event) {
  if (event->timerId() == clockTimer_.timerId())
    UpdateClock();
  else
    QMainWindow::timerEvent(event);
}

void CMainFrame::UpdateCommandStates() {
  for (auto it = actions_.begin(); it != actions_.end(); ++it) {
    const int id = it.key();
    QAction* a = it.value();
    bool enabled = true;
    if (CommandEnableMask(id, enabled)) a->setEnabled(enabled);
    if (id >= cmd::kColumnGroupFirst && id <= cmd::kColumnGroupLast)
      a->setChecked(app_.Settings().columnVisibility[id - cmd::kColumnGroupFirst] != 0);
  }
  if (QAction* a = actions_.value(cmd::kViewToolbar))
    a->setChecked(toolbar_ && !toolbar_->isHidden());
  if (QAction* a = actions_.value(cmd::kViewStatusBar)) a->setChecked(!statusBar()->isHidden());
}

void CMainFrame::UpdateTitle() {
  // Service mode: the window title of the document template (string 128,
  // its first line); otherwise string 135.
  const QString frameTitle =
      app_.IsServiceMode() ? StringTr(128).section('\n', 0, 0) : StringTr(135);
  setWindowTitle(app_.Doc().Title() + QStringLiteral(" - ") + frameTitle);
}

void CMainFrame::UpdateRecentFiles() {
  const QStringList& files = app_.RecentFiles();
  recentAnchor_->setVisible(files.isEmpty());
  recentAnchor_->setEnabled(false);
  for (int i = 0; i < recentActions_.size(); ++i) {
    QAction* a = recentActions_[i];
    a->setVisible(i < files.size());
    if (i < files.size()) a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]));
  }
}

CommandContext CMainFrame::Context() {
  return CommandContext{*this, app_.Doc(), *view_, app_.Settings()};
}

void CMainFrame::RefreshAfterCommand(int code) {
  switch (code) {
    case kRefreshAll:
      view_->RedrawAll();
      UpdateCommandStates();
      break;
    case kRefreshHeader:
      view_->RedrawHeader();
      break;
    case kRefreshBand:
      // Redraws the grid and the title through the document's view update.
      app_.Doc().Core().ApplyBandTemplate();
      break;
    default:
      break;
  }
}

void CMainFrame::RunCommand(int id) {
  if (QAction* a = actions_.value(id); a && !a->isEnabled()) return;
  CommandPlugins& plugins = app_.Plugins();
  Document& doc = app_.Doc().Core();
  if (id >= cmd::kSettingsFirst && id <= cmd::kSettingsLast) return OnSettingsCommand(id);
  if (id >= cmd::kSignallingFirst && id <= cmd::kSignallingLast) return OnSignallingCommand(id);
  if (id >= cmd::kFileMru1 && id < cmd::kFileMru1 + kRecentFiles) {
    const int i = id - cmd::kFileMru1;
    if (i < app_.RecentFiles().size()) doc.OpenRecent(app_.RecentFiles()[i].toStdString());
    return;
  }
  if ((id >= cmd::kColumnGroupFirst && id <= cmd::kColumnGroupLast) || id == cmd::kColumnSelect) {
    if (plugins.columnCommand) {
      CommandContext ctx = Context();
      plugins.columnCommand(ctx, id);
    }
    UpdateCommandStates();
    return;
  }
  switch (id) {
    case cmd::kFileNew:
      doc.New();
      break;
    case cmd::kFileOpen:
      doc.Open();
      break;
    case cmd::kFileSave:
      doc.Save();
      break;
    case cmd::kFileSaveAs:
      doc.SaveAs();
      break;
    case cmd::kFilePrint:
    case cmd::kFilePrintPreview:
    case cmd::kFilePrintSetup:
    case ReportPrintCommands::kExportPdfCommand: {
      auto& fn = id == cmd::kFilePrint          ? plugins.print
                 : id == cmd::kFilePrintPreview ? plugins.printPreview
                 : id == cmd::kFilePrintSetup   ? plugins.printSetup
                                                : plugins.exportPdf;
      if (fn) {
        CommandContext ctx = Context();
        fn(ctx);
      }
      break;
    }
    case kExportChannelsCsvCommand:
      ExportChannelsCsvCommand(doc, app_.Doc().GetPrompter());
      break;
    case kImportChannelsCsvCommand:
      if (ImportChannelsCsvCommand(doc, app_.Doc().GetPrompter())) view_->RedrawAll();
      UpdateCommandStates();
      break;
    case cmd::kConfigure:
      OnConfigure();
      break;
    case cmd::kAppExit:
      close();
      break;
    case cmd::kEditCopy:
      OnCopy();
      break;
    case cmd::kEditPaste:
      OnPaste();
      break;
    case cmd::kViewToolbar:
      toolbar_->setVisible(toolbar_->isHidden());
      UpdateCommandStates();
      break;
    case cmd::kLanguageChinese:
    case cmd::kLanguageEnglish: {
      const UiLanguage chosen =
          id == cmd::kLanguageEnglish ? UiLanguage::kEnglish : UiLanguage::kChinese;
      if (chosen == CurrentUiLanguage()) break;
      // The choice is kept for the next start; the window changes at once.
      if (!WriteConfiguredLanguage(app_.Config(), chosen))
        app_.GetPrompter().ShowMessage(sid::kFileWriteError, {}, MessageIcon::Error);
      app_.SwitchLanguage(chosen);
      break;
    }
    case cmd::kViewStatusBar:
      statusBar()->setVisible(statusBar()->isHidden());
      UpdateCommandStates();
      break;
    case cmd::kUpload:
    case cmd::kUploadButton:
      OnRadioCommand(plugins.upload);
      break;
    case cmd::kDownload:
    case cmd::kDownloadButton:
      OnRadioCommand(plugins.download);
      break;
    case cmd::kAlignment:
      OnRadioCommand(plugins.alignment);
      break;
    case cmd::kHelpFinder:
    case cmd::kHelpIndex:
      lastHelpTopic_ = cmd::kContentsTopic;
      HelpViewer()->OpenContents();
      break;
    case cmd::kHelp:
      OnContextHelp();
      break;
    case cmd::kGetStarted:
    case cmd::kCommonProblems: {
      CHelpTextDlg dlg(this);
      dlg.SetMode(id == cmd::kGetStarted ? CHelpTextDlg::Mode::GetStarted
                                         : CHelpTextDlg::Mode::CommonProblems);
      dlg.SetHelpHandler([this](int topic) { OpenHelp(topic); });
      dlg.exec();
      break;
    }
    case cmd::kAbout: {
      CAboutDlg dlg(this);
      dlg.SetHelpHandler([this] { OpenHelp(cmd::kCommandTopicBase + cmd::kAbout); });
      dlg.exec();
      break;
    }
    default:  // Undo, Cut, F6, Shift+F6: no action
      break;
  }
}

void CMainFrame::OnSettingsCommand(int id) {
  auto& dialogs = app_.Plugins().settingsDialogs;
  const auto it = dialogs.find(id);
  if (it == dialogs.end() || !it->second) return;
  DocumentData& data = app_.Doc().Data();
  PackAll(data);
  CommandContext ctx = Context();
  const int code = it->second(ctx);
  if (SettingsUnpacksAfter(id)) UnpackAll(data);
  RefreshAfterCommand(code);
}

void CMainFrame::OnSignallingCommand(int id) {
  auto& dialogs = app_.Plugins().signallingDialogs;
  const auto it = dialogs.find(id);
  if (it == dialogs.end() || !it->second) return;
  PackAll(app_.Doc().Data());
  CommandContext ctx = Context();
  RefreshAfterCommand(it->second(ctx));
}

void CMainFrame::OnRadioCommand(const std::function<void(CommandContext&)>& sequence) {
  if (!sequence) return;
  DocumentData& data = app_.Doc().Data();
  PackAll(data);
  CommandContext ctx = Context();
  sequence(ctx);
  UnpackAll(data);
  RefreshAfterCommand(kRefreshAll);
  UpdateTitle();
}

void CMainFrame::OnConfigure() {
  std::array<QString, 4> devices;
  for (int i = 0; i < 4; ++i) devices[i] = app_.DeviceOf(i + 1);
  CComPortDlg dlg(app_.Settings().comPort, devices, this);
  dlg.SetCableTest(
      [this](int port, const QString& device) { return app_.CableTest(port, device); });
  dlg.SetHelpHandler([this](int topic) { OpenHelp(topic); });
  if (dlg.exec() == QDialog::Accepted) {
    app_.Settings().comPort = dlg.SelectedIndex() + 1;
    const auto chosen = dlg.Devices();
    for (int i = 0; i < 4; ++i) {
      if (!chosen[i].isEmpty() && chosen[i] != devices[i])
        app_.Config().WriteDevice(i + 1, chosen[i].toStdString());
    }
    app_.ReopenSerialPort();
  }
  RefreshAfterCommand(kRefreshHeader);
}

void CMainFrame::OnCopy() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == view_->Editor()) {
    view_->Editor()->copy();
  } else if (focus && view_->Grid()->isAncestorOf(focus) && app_.Plugins().copyFromGrid) {
    CommandContext ctx = Context();
    QApplication::clipboard()->setText(app_.Plugins().copyFromGrid(ctx));
  }
}

void CMainFrame::OnPaste() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == view_->Editor()) {
    view_->Editor()->paste();
  } else if (focus && view_->Grid()->isAncestorOf(focus) && app_.Plugins().pasteIntoGrid) {
    CommandContext ctx = Context();
    app_.Plugins().pasteIntoGrid(ctx, QApplication::clipboard()->text());
  }
}

void CMainFrame::OnContextHelp() { OpenHelp(cmd::kMainWindowTopic); }

void CMainFrame::OpenHelp(int topic) {
  lastHelpTopic_ = TranslateHelpTopic(topic, view_->Grid()->Col());
  HelpViewer()->OpenTopic(lastHelpTopic_);
}

void CMainFrame::WhenFirstPainted(std::function<void()> fn) {
  if (painted_)
    QTimer::singleShot(0, this, std::move(fn));
  else
    afterFirstPaint_.push_back(std::move(fn));
}

bool CMainFrame::event(QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    for (auto& fn : afterFirstPaint_) QTimer::singleShot(0, this, std::move(fn));
    afterFirstPaint_.clear();
  }
  return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  CRP58Doc& doc = app_.Doc();
  if (doc.IsModified() && !doc.IsPrinting() && !doc.Core().SaveChangesQuestion()) {
    event->ignore();
    return;
  }
  if (help_) help_->close();
  event->accept();
}

void CMainFrame::UpdateLockPanes(const QKeyEvent& key) {
  // Only X11 key events carry the lock states: its modifier mask has Lock
  // (caps lock) in bit 1 and, by the usual mapping, Mod2 (num lock) in bit 4.
  // Scroll lock has no fixed bit, so its pane stays greyed.
  static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  if (!x11 || key.nativeModifiers() == 0) return;
  const quint32 mask = key.nativeModifiers();
  if (auto* cap = statusBar()->findChild<QLabel*>(QStringLiteral("CAP")))
    cap->setEnabled(mask & 0x2);
  if (auto* num = statusBar()->findChild<QLabel*>(QStringLiteral("NUM")))
    num->setEnabled(mask & 0x10);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    UpdateLockPanes(*key);
    // Shift+F1 is discarded before anything else sees it.
    if (key->key() == Qt::Key_F1 && (key->modifiers() & Qt::ShiftModifier)) return true;
    // F1 on a highlighted menu item opens that command's topic.
    if (type == QEvent::KeyPress && key->key() == Qt::Key_F1) {
      if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->activeAction()) {
        const int id = menu->activeAction()->data().toInt();
        if (id > 0) {
          OpenHelp(cmd::kCommandTopicBase + id);
          return true;
        }
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace rp58
