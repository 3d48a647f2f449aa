/*
 * Builds the main window and carries out its commands. Menus, toolbar, shortcuts and the status
 * bar button lead by command id to RunCommand, which finds the route, runs it between the
 * document's BeforeCommand and AfterCommand, refreshes what changed and records an undo step.
 * Signals of the document refresh the grid, title, recent files and undo items in turn. The
 * document, settings and serial port belong to the application object, so the window can be built
 * again in another language without losing them.
 */
#include "app/main_frame.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTimerEvent>

#include "alignment/raw_view_key.h"
#include "app/com_port_dlg.h"
#include "app/commands/alignment_commands.h"
#include "app/commands/csv_commands.h"
#include "app/commands/dialog_commands.h"
#include "app/commands/grid_commands.h"
#include "app/commands/job_sheet_commands.h"
#include "app/commands/print_commands.h"
#include "app/commands/safety_commands.h"
#include "app/commands/support_commands.h"
#include "app/commands/transfer_commands.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/help_viewer.h"
#include "app/toolbar_icons.h"
#include "base/command_ids.h"
#include "base/string_table.h"
#include "dialogs/about_dlg.h"
#include "dialogs/help_text_dlg.h"
#include "document/channel_csv_commands.h"
#include "grid/crp58_view.h"
#include "grid/grid_editing.h"
#include "print/report_print_commands.h"
#include "ui/qt_prompter.h"
#include "ui/translation.h"

namespace rp58 {
namespace {

// The clock shows hours and minutes: it wakes just after each minute turns,
// re-armed from the wall clock every time (so a clock change or a resume is
// right by the next minute at the latest).
constexpr int kClockMarginMs = 50;

// At 12:30:45.200 this gives 15 * 1000 - 200 + 50 = 14850 ms, which is 50 ms after 12:31 begins.
// The margin keeps a slightly early wake-up from reading the old minute.
int MsToNextMinute() {
  const QTime now = QTime::currentTime();
  return (60 - now.second()) * 1000 - now.msec() + kClockMarginMs;
}
constexpr int kClockPaneWidth = 30;
constexpr int kStatusNoteMs = 5000;

// A document file by its name, as dropped on the window.
QString DroppedDocument(const QMimeData* mime) {
  if (!mime || !mime->hasUrls()) return {};
  // The first matching local file wins and the rest of the drop is ignored. Only the name is
  // tested, in any letter case, not the content.
  for (const QUrl& url : mime->urls()) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    if (QFileInfo(path).suffix().compare(QLatin1String("p58"), Qt::CaseInsensitive) == 0)
      return path;
  }
  return {};
}

// The prompt string of a command: status line, then "\n" and the tooltip.
void SplitPrompt(int id, QString& status, QString& tip) {
  // "Opens a file\nOpen" gives the status "Opens a file" and the tooltip "Open". Without a line
  // break the tooltip is empty.
  const QString prompt = StringTr(id);
  status = prompt.section('\n', 0, 0);
  tip = prompt.section('\n', 1);
}

// The column groups' toggles of View > 群组: the Chinese texts as they
// stand, the English ones with their Alt letters (the same Chinese texts
// elsewhere translate without one).
const struct {
  // Entry n names the command kColumnGroupFirst + n and the flag columnVisibility[n], so the order
  // of this table must match both.
  const char* source;
  const char* comment;
} kColumnGroupTexts[kColumnGroups] = {
    QT_TRANSLATE_NOOP3("RP58Win", "Pri主信道", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "宽/窄", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "信道标识", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "频率", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "副载波", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "省电", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "功率", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "扫描", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "发射超时", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "静噪", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "ANI双音多频", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "繁忙信道锁定", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "通讯圈外提示", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "双信道扫描", "View > Column Groups"),
    QT_TRANSLATE_NOOP3("RP58Win", "双重2音码", "View > Column Groups"),
};

}  // namespace

// The build steps depend on their order: BuildToolBar reuses the actions that BuildMenus makes,
// and the Update calls need the finished menus and status bar. UpdateRecentFiles, for one, uses
// recentAnchor_ without a null check.
CMainFrame::CMainFrame(CRP58App& app, QWidget* parent) : QMainWindow(parent), app_(app) {
  setObjectName(QStringLiteral("128"));
  int cx = kMinWindowWidth, cy = kMinWindowHeight;
  // No larger than the screen's free area: a huge CX/CY from the INI file
  // would otherwise make a window of gigabytes, and be written back.
  QSize available;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    available = screen->availableGeometry().size();
  app_.Config().ReadWindowSize(cx, cy, available.width(), available.height());
  setMinimumSize(kMinWindowWidth, kMinWindowHeight);
  resize(cx, cy);

  view_ = new CRP58View(app_.Doc().Data(), app_.Settings(), this);
  setCentralWidget(view_);
  // The grid editor gets no reference to the application or the document object. It marks changes,
  // opens help, stores column flags, records undo steps and shows notes through these hooks.
  GridEditingHooks editingHooks;
  editingHooks.markModified = [this] { app_.Doc().Core().SetModified(true); };
  editingHooks.openHelp = [this](int topic) { OpenHelp(topic); };
  editingHooks.writeColumnFlags = [this](const ColumnVisibility& flags) {
    app_.Config().WriteColumnVisibility(flags);
  };
  editingHooks.recordStep = [this](StepName name) {
    app_.Doc().Core().RecordStep(std::move(name));
  };
  editingHooks.showStatus = [this](const QString& text) { ShowStatusNote(text); };
  new CGridEditing(*view_, app_.Doc().Data(), app_.Settings(), std::move(editingHooks));
  // Service mode is passed as a question to ask and not as a value, so the answer is the one that
  // holds at the time of asking.
  new CRawViewKey(*view_, app_.Doc().Data(), [this] { return app_.IsServiceMode(); });

  BuildRoutes();
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  UpdateCommandStates();
  UpdateUndoActions();
  UpdateRecentFiles();
  UpdateTitle();
  setAcceptDrops(true);

  // Sets the time and also starts the timer that keeps it going.
  UpdateClock();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }

  // With `this` as the receiver each of these connections ends with the window, while the document
  // lives on and may be shown by the next window.
  connect(&app_.Doc(), &CRP58Doc::ViewsChanged, this, [this] {
    view_->RedrawAll();
    UpdateTitle();
  });
  connect(&app_.Doc(), &CRP58Doc::TitleChanged, this, &CMainFrame::UpdateTitle);
  connect(&app_.Doc(), &CRP58Doc::RecentFileOpened, this, &CMainFrame::UpdateRecentFiles);
  connect(&app_.Doc(), &CRP58Doc::HistoryChanged, this, &CMainFrame::UpdateUndoActions);
  // On the application object the filter sees the events of every widget, which eventFilter needs
  // for F1 and the lock panes.
  qApp->installEventFilter(this);
  // The handler captures this window, so the destructor has to clear it.
  SetMessageHelp([this](int topic) { HelpViewer()->OpenTopic(topic); });
}

// The help handler and the event filter are taken off first, since both lead back into this
// window. The size is written while the window still has it, and the same happens when a window is
// replaced for a language switch.
CMainFrame::~CMainFrame() {
  SetMessageHelp({});
  qApp->removeEventFilter(this);
  clockTimer_.stop();
  app_.Config().WriteOnExit(app_.Settings(), width(), height());
}

CHelpViewer* CMainFrame::HelpViewer() {
  if (!help_) {
    // Created on first use and kept. It has a Qt parent and a smart pointer: members are destroyed
    // before QObject deletes its children, and a deleted child leaves its parent's list, so it is
    // deleted once.
    help_ = std::make_unique<CHelpViewer>(this);
    help_->SetCommandHandler([this](const QString& name) {
      // From a page: File > Configure, unless another window is modal.
      QWidget* modal = QApplication::activeModalWidget();
      // "configure" is the one name a page can run. Anything else, or a modal window other than
      // the viewer, only beeps.
      if (name != QLatin1String("configure") || (modal && modal != help_.get())) {
        QApplication::beep();
        return;
      }
      RunCommand(cmd::kConfigure);
    });
  }
  return help_.get();
}

// The id ties everything together: it is the object name, the key in actions_, the number of the
// prompt string and the argument to RunCommand.
QAction* CMainFrame::MakeAction(int id, const QString& text, QList<QKeySequence> keys) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::number(id));
  // eventFilter reads the id back from here to find the help topic of a highlighted menu item.
  action->setData(id);
  QString status, tip;
  SplitPrompt(id, status, tip);
  action->setStatusTip(status);
  // Without a tooltip of its own the action keeps Qt's default, which is made from its text.
  if (!tip.isEmpty()) action->setToolTip(tip);
  action->setShortcuts(keys);
  connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
  // A second action with the same id replaces the first in actions_. This happens with kFileMru1,
  // which both the recent-files placeholder and the first file entry use.
  actions_.insert(id, action);
  return action;
}

namespace {

// One menu item: command id, text (translated), disambiguation, keys.
// kSeparator draws a line; the list entries expand where they stand.
constexpr int kSeparator = 0;
constexpr int kRecentList = -1;    // the anchor and File1..File4
constexpr int kGroupsMenu = -2;    // View > 群组 with its fifteen toggles
constexpr int kLanguageMenu = -3;  // View > 语言

// A source text and its disambiguation (QT_TRANSLATE_NOOP3 gives both).
struct TrText {
  // Not explicit, so that a table entry can hold the single string of QT_TRANSLATE_NOOP, the
  // braced pair of QT_TRANSLATE_NOOP3 or nullptr.
  constexpr TrText(const char* s = nullptr, const char* c = nullptr) : source(s), comment(c) {}
  const char* source;
  const char* comment;
};

// Entries whose id is kSeparator or negative use only the id; BuildMenus expands them.
struct MenuItem {
  int id;
  TrText text = {};
  // Up to two shortcuts. In the menu table the first is the one printed after the tab in the text,
  // so the two have to be changed together.
  std::array<QKeyCombination, 2> keys = {};
  bool checkable = false;
};

struct MenuDef {
  TrText title;
  std::vector<MenuItem> items;
};

using K = QKeyCombination;

// Undo and Redo without a step, and with the step's name as "%1".
constexpr const char* kUndoText = QT_TRANSLATE_NOOP("RP58Win", "&U撤销\tCtrl+Z");
constexpr const char* kUndoStepText = QT_TRANSLATE_NOOP("RP58Win", "&U撤销 %1\tCtrl+Z");
constexpr const char* kRedoText = QT_TRANSLATE_NOOP("RP58Win", "&R重做\tCtrl+Y");
constexpr const char* kRedoStepText = QT_TRANSLATE_NOOP("RP58Win", "&R重做 %1\tCtrl+Y");

// Holds the source texts, not translated ones, and is built once. BuildMenus translates them, so a
// window built after a language switch gets new texts from the same table.
const std::vector<MenuDef>& MenuTable() {
  static const std::vector<MenuDef> table = {
      {QT_TRANSLATE_NOOP("RP58Win", "&F文件"),
       {{cmd::kFileNew, QT_TRANSLATE_NOOP("RP58Win", "&N新建\tCtrl+N"), {K(Qt::CTRL | Qt::Key_N)}},
        {cmd::kFileOpen,
         QT_TRANSLATE_NOOP("RP58Win", "&O打开...\tCtrl+O"),
         {K(Qt::CTRL | Qt::Key_O)}},
        {cmd::kFileSave, QT_TRANSLATE_NOOP("RP58Win", "&S保存\tCtrl+S"), {K(Qt::CTRL | Qt::Key_S)}},
        {cmd::kFileSaveAs, QT_TRANSLATE_NOOP("RP58Win", "&A另存为...")},
        {kSeparator},
        {cmd::kFilePrint,
         QT_TRANSLATE_NOOP("RP58Win", "&P打印...\tCtrl+P"),
         {K(Qt::CTRL | Qt::Key_P)}},
        {cmd::kFilePrintPreview, QT_TRANSLATE_NOOP("RP58Win", "&V打印预览")},
        {cmd::kFilePrintSetup, QT_TRANSLATE_NOOP("RP58Win", "&R打印设置...")},
        {cmd::kExportPdf, QT_TRANSLATE_NOOP("RP58Win", "&D导出PDF...")},
        {cmd::kExportJobSheet, kExportJobSheetText},
        {kSeparator},
        {cmd::kExportChannelsCsv, QT_TRANSLATE_NOOP("RP58Win", "&W导出信道(CSV)...")},
        {cmd::kImportChannelsCsv, QT_TRANSLATE_NOOP("RP58Win", "&I导入信道(CSV)...")},
        {kSeparator},
        {cmd::kCompareWithFile, kCompareWithFileText},
        {cmd::kRadioReads, kRadioReadsText},
        {kSeparator},
        {cmd::kConfigure, QT_TRANSLATE_NOOP3("RP58Win", "&C设置", "File menu: configure")},
        {kSeparator},
        {kRecentList},
        {kSeparator},
        {cmd::kAppExit, QT_TRANSLATE_NOOP("RP58Win", "&X退出")}}},
      {QT_TRANSLATE_NOOP("RP58Win", "&E编辑"),
       {{cmd::kEditUndo, kUndoText, {K(Qt::CTRL | Qt::Key_Z), K(Qt::ALT | Qt::Key_Backspace)}},
        {cmd::kEditRedo, kRedoText, {K(Qt::CTRL | Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {kSeparator},
        {cmd::kEditCopy,
         QT_TRANSLATE_NOOP("RP58Win", "&C复制\tCtrl+C"),
         {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)}},
        {cmd::kEditPaste,
         QT_TRANSLATE_NOOP("RP58Win", "&P粘贴\tCtrl+V"),
         {K(Qt::CTRL | Qt::Key_V), K(Qt::SHIFT | Qt::Key_Insert)}},
        {cmd::kCopyChannelRows,
         QT_TRANSLATE_NOOP("RP58Win", "&H复制信道行\tCtrl+Shift+C"),
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
        {cmd::kPasteChannelRows,
         QT_TRANSLATE_NOOP("RP58Win", "&N粘贴信道行\tCtrl+Shift+V"),
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}},
        {kSeparator},
        {cmd::kFillDown,
         QT_TRANSLATE_NOOP("RP58Win", "&D向下填充\tCtrl+D"),
         {K(Qt::CTRL | Qt::Key_D)}},
        {cmd::kChannelInsert,
         QT_TRANSLATE_NOOP("RP58Win", "&I插入信道\tCtrl++"),
         // Ctrl++ on the keypad and wherever + has a key of its own; Ctrl+=
         // for the unshifted +/= key. Ctrl+Shift+= must not be a second
         // sequence: X11 and Windows offer that press as Ctrl+Shift+= and as
         // Ctrl++ at once, and two matches of one press are ambiguous.
         {K(Qt::CTRL | Qt::Key_Plus), K(Qt::CTRL | Qt::Key_Equal)}},
        {cmd::kChannelDelete,
         QT_TRANSLATE_NOOP("RP58Win", "&E删除信道\tCtrl+-"),
         {K(Qt::CTRL | Qt::Key_Minus)}},
        {cmd::kChannelMoveUp,
         QT_TRANSLATE_NOOP("RP58Win", "&O上移信道\tAlt+Up"),
         {K(Qt::ALT | Qt::Key_Up)}},
        {cmd::kChannelMoveDown,
         QT_TRANSLATE_NOOP("RP58Win", "&W下移信道\tAlt+Down"),
         {K(Qt::ALT | Qt::Key_Down)}},
        {cmd::kChannelClear,
         QT_TRANSLATE_NOOP("RP58Win", "&L清除信道\tDel"),
         {K(Qt::Key_Delete)}}}},
      {QT_TRANSLATE_NOOP("RP58Win", "&V显示"),
       {{cmd::kViewToolbar, QT_TRANSLATE_NOOP("RP58Win", "&T工具栏"), {}, true},
        {cmd::kViewStatusBar, QT_TRANSLATE_NOOP("RP58Win", "&S状态栏"), {}, true},
        {kGroupsMenu},
        {kLanguageMenu}}},
      {QT_TRANSLATE_NOOP3("RP58Win", "&C设置", "menu title"),
       {{cmd::kHardware, QT_TRANSLATE_NOOP("RP58Win", "&H硬件")},
        {cmd::kScan, QT_TRANSLATE_NOOP("RP58Win", "&S扫描")},
        {cmd::kPowerSave, QT_TRANSLATE_NOOP("RP58Win", "&P省电")},
        {cmd::kKeyFunction, QT_TRANSLATE_NOOP("RP58Win", "&K按键功能")},
        {cmd::kMarketing, QT_TRANSLATE_NOOP("RP58Win", "&M市场编号")},
        {cmd::kSpecial, QT_TRANSLATE_NOOP("RP58Win", "&I特殊功能")}}},
      {QT_TRANSLATE_NOOP("RP58Win", "&S信号"),
       {{cmd::kAni, QT_TRANSLATE_NOOP("RP58Win", "&ANI/快速拨号")},
        {cmd::kTwoToneParam, QT_TRANSLATE_NOOP("RP58Win", "双重2音")},
        {cmd::kTwoToneTable, QT_TRANSLATE_NOOP("RP58Win", "双重2音码表")}}},
      {QT_TRANSLATE_NOOP("RP58Win", "&R电台操作"),
       {{cmd::kUpload, QT_TRANSLATE_NOOP("RP58Win", "&U读取")},
        {cmd::kDownload, QT_TRANSLATE_NOOP("RP58Win", "&D写入")},
        {cmd::kAlignment, QT_TRANSLATE_NOOP("RP58Win", "&A高级设置")},
        {cmd::kProgramMany, kProgramManyText},
        {cmd::kWriteBack, kWriteBackText},
        {kSeparator},
        {cmd::kVerifyAfterDownload, kVerifyAfterDownloadText, {}, true}}},
      {QT_TRANSLATE_NOOP("RP58Win", "&H帮助"),
       {{cmd::kHelpFinder, QT_TRANSLATE_NOOP("RP58Win", "&H帮助主题")},
        {kSeparator},
        {cmd::kGetStarted, QT_TRANSLATE_NOOP("RP58Win", "&G开始")},
        {cmd::kCommonProblems, QT_TRANSLATE_NOOP("RP58Win", "&C一般问题")},
        {cmd::kSupportBundle, kSupportBundleText},
        {kSeparator},
        {cmd::kAbout, QT_TRANSLATE_NOOP("RP58Win", "&A关于RP58...")}}},
  };
  return table;
}

// Keys without a menu item.
const std::vector<MenuItem>& HiddenCommands() {
  // BuildMenus adds these to the window itself, which makes the shortcuts work although no menu
  // shows them.
  static const std::vector<MenuItem> keys = {
      {cmd::kHelp, nullptr, {K(Qt::Key_F1)}},
      {cmd::kEditCut, nullptr, {K(Qt::CTRL | Qt::Key_X), K(Qt::SHIFT | Qt::Key_Delete)}},
      {cmd::kNextPane, nullptr, {K(Qt::Key_F6)}},
      {cmd::kPrevPane, nullptr, {K(Qt::SHIFT | Qt::Key_F6)}},
      {cmd::kChannelAllocations, nullptr, {K(Qt::SHIFT | Qt::Key_F1)}},
  };
  return keys;
}

// Fill Down sets one of the two slots and yields a list of one key; an item without keys yields an
// empty list.
QList<QKeySequence> KeysOf(const MenuItem& item) {
  QList<QKeySequence> keys;
  // An unset key is Key_unknown, not 0: it must not become a shortcut (every
  // item without keys would share it).
  for (const K& k : item.keys)
    if (k.key() != Qt::Key_unknown && k.toCombined() != 0) keys << QKeySequence(k);
  return keys;
}

}  // namespace

void CMainFrame::BuildMenus() {
  // Collects each menu and submenu, so that the event filter below can be installed on all of
  // them.
  QList<QMenu*> menus;
  for (const MenuDef& def : MenuTable()) {
    QMenu* menu = menuBar()->addMenu(Tr(def.title.source, def.title.comment));
    menus << menu;
    for (const MenuItem& item : def.items) {
      switch (item.id) {
        case kSeparator:
          menu->addSeparator();
          break;
        case kRecentList:
          // A greyed placeholder, shown while there are no recent files. The first file entry
          // takes its id in actions_ right after, so from then on it is reached only through
          // recentAnchor_.
          recentAnchor_ = MakeAction(cmd::kFileMru1, Verbatim("Recent File"));
          menu->addAction(recentAnchor_);
          for (int i = 0; i < kRecentFiles; ++i) {
            // The text stays empty until UpdateRecentFiles fills it in.
            QAction* a = MakeAction(cmd::kFileMru1 + i, QString());
            a->setStatusTip(StringTr(cmd::kFileMru1));
            menu->addAction(a);
            recentActions_ << a;
          }
          recentMenuHolder_ = menu;
          break;
        case kGroupsMenu: {
          QMenu* groups = menu->addMenu(Tr("&I群组"));
          menus << groups;
          groups->addAction(MakeAction(cmd::kColumnSelect, Tr("&V选择显示")));
          groups->addSeparator();
          for (int n = 0; n < kColumnGroups; ++n) {
            QAction* a = MakeAction(cmd::kColumnGroupFirst + n, Tr(kColumnGroupTexts[n].source, kColumnGroupTexts[n].comment));
            a->setCheckable(true);
            groups->addAction(a);
          }
          // The ticks mirror flags held in the settings, so they are read again whenever the
          // submenu is about to open.
          connect(groups, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
          break;
        }
        case kLanguageMenu: {
          QMenu* language = menu->addMenu(Tr("&L语言"));
          menus << language;
          // An action group is exclusive by default, so one language is ticked at a time.
          auto* languages = new QActionGroup(this);
          for (const UiLanguage l : {UiLanguage::kChinese, UiLanguage::kEnglish}) {
            const bool english = l == UiLanguage::kEnglish;
            QAction* a = MakeAction(english ? cmd::kLanguageEnglish : cmd::kLanguageChinese,
                                    english ? Verbatim("&English") : Tr("&C中文"));
            a->setCheckable(true);
            // Set once is enough: switching the language builds a new window, and this runs again.
            a->setChecked(l == CurrentUiLanguage());
            languages->addAction(a);
            language->addAction(a);
          }
          break;
        }
        default: {
          QAction* a = MakeAction(item.id, Tr(item.text.source, item.text.comment), KeysOf(item));
          a->setCheckable(item.checkable);
          menu->addAction(a);
        }
      }
    }
  }
  // The rest of the signalling range has no menu item.
  for (int id = cmd::kTwoToneTable + 1; id <= cmd::kSignallingLast; ++id)
    addAction(MakeAction(id, {}));
  for (const MenuItem& item : HiddenCommands()) addAction(MakeAction(item.id, {}, KeysOf(item)));
  for (QMenu* m : menus) m->installEventFilter(this);
  // F10, as the status bar offers: the first menu opens with the keyboard in
  // it, the arrows go on from there, and Esc leaves (as on Windows).
  auto* menuKey = new QAction(this);
  menuKey->setObjectName(QStringLiteral("menuKey"));
  menuKey->setShortcut(QKeySequence(Qt::Key_F10));
  // This action is not in actions_ and does not pass through RunCommand, so opening the menu
  // leaves no undo step. value(0) gives null for an empty menu bar.
  connect(menuKey, &QAction::triggered, this, [this] {
    if (QAction* first = menuBar()->actions().value(0)) menuBar()->setActiveAction(first);
  });
  addAction(menuKey);
}

void CMainFrame::BuildToolBar() {
  toolbar_ = new QToolBar(Tr("标准"), this);
  toolbar_->setObjectName(QStringLiteral("59392"));
  toolbar_->setIconSize(QSize(kToolbarButtonWidth, kToolbarButtonHeight));
  toolbar_->setAllowedAreas(Qt::AllToolBarAreas);
  toolbar_->setMovable(true);
  const auto add = [this](int id) {
    // A command that is in a menu keeps its one action, so button and menu item share enabled
    // state, tick and shortcut. The ids without a menu item get a new action with no text yet.
    QAction* a = actions_.value(id);
    if (!a) a = MakeAction(id, QString());
    a->setIcon(ToolbarIcon(id));
    toolbar_->addAction(a);
    // A screen reader names the button by its tooltip ("新建"), not by the
    // menu text with its shortcut, and describes it by its status prompt.
    if (QWidget* button = toolbar_->widgetForAction(a)) {
      button->setAccessibleName(a->toolTip());
      button->setAccessibleDescription(a->statusTip());
    }
  };
  add(cmd::kFileNew);
  add(cmd::kFileOpen);
  toolbar_->addSeparator();
  add(cmd::kFileSave);
  toolbar_->addSeparator();
  add(cmd::kEditCopy);
  add(cmd::kEditPaste);
  add(cmd::kEditUndo);
  add(cmd::kEditRedo);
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
  // The toolbar can also be hidden without the View command, for example from the window's context
  // menu; the signal keeps the tick in step.
  connect(toolbar_, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateCommandStates);
}

void CMainFrame::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("59393"));
  idle_ = new QLabel(StringTr(sid::kIdleStatus), bar);
  idle_->setObjectName(QStringLiteral("idle"));
  // A normal status bar widget: a temporary message covers it and it returns afterwards. The
  // permanent widgets added below stay visible during messages.
  bar->addWidget(idle_, 1);
  for (const char* text : {"CAP", "NUM", "SCRL"}) {
    auto* pane = new QLabel(QString::fromLatin1(text), bar);
    // UpdateLockPanes finds the panes by these names.
    pane->setObjectName(QString::fromLatin1(text));
    pane->setAlignment(Qt::AlignCenter);
    pane->setEnabled(false);  // shown greyed until a key event tells the state
    pane->setMinimumWidth(pane->sizeHint().width() + 6);
    bar->addPermanentWidget(pane);
  }
  // After a failed write: the offer to write the radio's last read back.
  writeBack_ = new QPushButton(bar);
  writeBack_->setObjectName(QStringLiteral("writeBack"));
  writeBack_->setFlat(true);
  // A click on the button must not take the keyboard focus away from the grid.
  writeBack_->setFocusPolicy(Qt::NoFocus);
  // UpdateCommandStates shows it once the application holds a write-back offer.
  writeBack_->hide();
  connect(writeBack_, &QPushButton::clicked, this, [this] { RunCommand(cmd::kWriteBack); });
  bar->addPermanentWidget(writeBack_);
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
  // Five past nine reads " 9:05": the hour is not padded, the minute is.
  return QString::asprintf(" %i:%02i", now.hour(), now.minute());
}

void CMainFrame::UpdateClock() {
  const QString text = ClockText();
  // An unchanged text is not set again, which saves a repaint.
  if (clock_->text() != text) clock_->setText(text);
  // The timer would repeat with its old interval, so each call starts it anew with the distance to
  // the next minute.
  clockTimer_.start(MsToNextMinute(), Qt::PreciseTimer, this);
}

void CMainFrame::timerEvent(QTimerEvent* event) {
  // Timers other than the clock's belong to the base class and must reach it.
  if (event->timerId() == clockTimer_.timerId())
    UpdateClock();
  else
    QMainWindow::timerEvent(event);
}

// The note covers the idle text for five seconds.
void CMainFrame::ShowStatusNote(const QString& text) { statusBar()->showMessage(text, kStatusNoteMs); }

// Brings the enabled states and ticks in line with the settings, the visible bars and the
// write-back offer. It changes only actions, not the state behind them, so it can be called after
// any command.
void CMainFrame::UpdateCommandStates() {
  for (auto it = actions_.begin(); it != actions_.end(); ++it) {
    const int id = it.key();
    QAction* a = it.value();
    bool enabled = true;
    // The action is touched only when CommandEnableMask returns true for the id; otherwise it
    // keeps the state set elsewhere, such as that of Undo and Redo from UpdateUndoActions.
    if (CommandEnableMask(id, enabled)) a->setEnabled(enabled);
    if (id >= cmd::kColumnGroupFirst && id <= cmd::kColumnGroupLast)
      a->setChecked(app_.Settings().columnVisibility[id - cmd::kColumnGroupFirst] != 0);
  }
  // Asks isHidden and not isVisible. The constructor calls this before the window is shown, when a
  // toolbar is not yet visible but not hidden either, and the tick must already be on.
  if (QAction* a = actions_.value(cmd::kViewToolbar))
    a->setChecked(toolbar_ && !toolbar_->isHidden());
  if (QAction* a = actions_.value(cmd::kViewStatusBar)) a->setChecked(!statusBar()->isHidden());
  if (QAction* a = actions_.value(cmd::kVerifyAfterDownload))
    a->setChecked(app_.Config().VerifyAfterDownload());
  const std::optional<ArchivedRead>& offer = app_.WriteBackOffer();
  // After the loop, so that the offer decides about this command whatever the mask said.
  if (QAction* a = actions_.value(cmd::kWriteBack)) a->setEnabled(offer.has_value());
  // The button exists only after BuildStatusBar, and this method may be called earlier through the
  // toolbar's signal.
  if (writeBack_ != nullptr) {
    writeBack_->setVisible(offer.has_value());
    if (offer) writeBack_->setText(FormatStringTr(sid::kWriteBackStatus, offer->serialNumber));
  }
}

void CMainFrame::UpdateTitle() {
  // Service mode: the window title of the document template (its first
  // line); otherwise the frame's title.
  const QString frameTitle =
      app_.IsServiceMode() ? StringTr(sid::kDocumentTemplate).section('\n', 0, 0) : StringTr(sid::kFrameTitle);
  setWindowTitle(app_.Doc().Title() + QStringLiteral(" - ") + frameTitle);
}

void CMainFrame::UpdateRecentFiles() {
  const QStringList& files = app_.RecentFiles();
  recentAnchor_->setVisible(files.isEmpty());
  recentAnchor_->setEnabled(false);
  // Entries beyond the list are hidden, and files beyond the number of entries are left out.
  for (int i = 0; i < recentActions_.size(); ++i) {
    QAction* a = recentActions_[i];
    a->setVisible(i < files.size());
    // The path is filled in last, so a "%1" or "%2" in a file name is not taken for a placeholder.
    // The number after & is the entry's key in the menu.
    if (i < files.size()) a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]));
  }
}

CommandContext CMainFrame::Context() {
  return CommandContext{app_, *this, app_.Doc(), *view_, app_.Settings()};
}

// `code` is what the route's function returned. RunCommand passes kRefreshAll for radio commands
// in its place, and kRefreshNone ends in the default case.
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

// Fills the table from command id to function. A route takes the context and returns a refresh
// code; the two helpers below wrap functions that have no code to return, and functions that do
// return one are stored directly.
void CMainFrame::BuildRoutes() {
  // For code that needs no context. It reports kRefreshNone, so `fn` has to see to its own
  // refreshing.
  const auto plain = [this](int id, std::function<void()> fn) {
    routes_[id] = {RouteKind::kPlain, [fn = std::move(fn)](CommandContext&) {
                     fn();
                     return int{kRefreshNone};
                   }};
  };
  // For free functions that take the context and return nothing.
  const auto with = [this](int id, RouteKind kind, void (*fn)(CommandContext&)) {
    routes_[id] = {kind, [fn](CommandContext& ctx) {
                     fn(ctx);
                     return int{kRefreshNone};
                   }};
  };
  // The lambdas may hold this reference: the application declares the document before the window,
  // so the window and its routes are destroyed first.
  Document& doc = app_.Doc().Core();
  plain(cmd::kFileNew, [&doc] { doc.New(); });
  plain(cmd::kFileOpen, [&doc] { doc.Open(); });
  plain(cmd::kFileSave, [&doc] { doc.Save(); });
  plain(cmd::kFileSaveAs, [&doc] { doc.SaveAs(); });
  for (int i = 0; i < kRecentFiles; ++i)
    plain(cmd::kFileMru1 + i, [this, i] {
      // The list can be shorter than the number of entries, and it is read when the command runs,
      // not when the route is made.
      if (i < app_.RecentFiles().size())
        app_.Doc().Core().OpenRecent(app_.RecentFiles()[i].toStdString());
    });
  with(cmd::kFilePrint, RouteKind::kPlain, RunPrint);
  with(cmd::kFilePrintPreview, RouteKind::kPlain, RunPrintPreview);
  with(cmd::kFilePrintSetup, RouteKind::kPlain, RunPrintSetup);
  with(cmd::kExportPdf, RouteKind::kPlain, RunExportPdf);
  routes_[cmd::kExportChannelsCsv] = {RouteKind::kPlain, RunExportChannelsCsv};
  routes_[cmd::kImportChannelsCsv] = {RouteKind::kPlain, RunImportChannelsCsv};
  routes_[cmd::kCompareWithFile] = {RouteKind::kPlain, RunCompareWithFile};
  routes_[cmd::kRadioReads] = {RouteKind::kPlain, RunRadioReads};
  routes_[cmd::kWriteBack] = {RouteKind::kPlain, RunWriteBack};
  routes_[cmd::kSupportBundle] = {RouteKind::kPlain, RunSaveSupportBundle};
  with(cmd::kExportJobSheet, RouteKind::kPlain, RunExportJobSheet);
  with(cmd::kProgramMany, RouteKind::kPlain, RunProgramMany);
  with(cmd::kVerifyAfterDownload, RouteKind::kPlain, RunToggleVerify);
  plain(cmd::kConfigure, [this] { OnConfigure(); });
  plain(cmd::kAppExit, [this] { close(); });
  plain(cmd::kEditCopy, [this] { OnCopy(); });
  plain(cmd::kEditPaste, [this] { OnPaste(); });
  plain(cmd::kEditUndo, [this] { OnUndo(false); });
  plain(cmd::kEditRedo, [this] { OnUndo(true); });
  // Relies on the ids from kFillDown to kPasteChannelRows being consecutive, each of them a grid
  // command.
  for (int id = cmd::kFillDown; id <= cmd::kPasteChannelRows; ++id)
    plain(id, [this, id] {
      CommandContext ctx = Context();
      RunGridCommand(ctx, id);
    });
  plain(cmd::kViewToolbar, [this] {
    toolbar_->setVisible(toolbar_->isHidden());
    UpdateCommandStates();
  });
  plain(cmd::kViewStatusBar, [this] {
    statusBar()->setVisible(statusBar()->isHidden());
    UpdateCommandStates();
  });
  // The range runs one id past the last toggle; that command goes to RunColumnCommand as well.
  for (int id = cmd::kColumnGroupFirst; id <= cmd::kColumnGroupLast + 1; ++id)
    plain(id, [this, id] {
      CommandContext ctx = Context();
      RunColumnCommand(ctx, id);
      UpdateCommandStates();
    });
  plain(cmd::kColumnSelect, [this] {
    CommandContext ctx = Context();
    RunColumnCommand(ctx, cmd::kColumnSelect);
    UpdateCommandStates();
  });
  for (int id : {cmd::kLanguageChinese, cmd::kLanguageEnglish})
    plain(id, [this, id] { OnLanguage(id); });
  // RunSettingsDialog returns the refresh code itself, so RunCommand redraws only as much as the
  // dialog asks for.
  for (int id : {cmd::kHardware, cmd::kScan, cmd::kPowerSave, cmd::kKeyFunction, cmd::kMarketing,
                 cmd::kSpecial, cmd::kAni, cmd::kTwoToneParam, cmd::kTwoToneTable})
    routes_[id] = {RouteKind::kPlain,
                   [id](CommandContext& ctx) { return RunSettingsDialog(ctx, id); }};
  // The menu item and the toolbar button have different ids and share one function. kRadio makes
  // RunCommand refresh everything afterwards, along with the title.
  for (int id : {cmd::kUpload, cmd::kUploadButton})
    with(id, RouteKind::kRadio, RunUploadSequence);
  for (int id : {cmd::kDownload, cmd::kDownloadButton})
    with(id, RouteKind::kRadio, RunDownloadSequence);
  with(cmd::kAlignment, RouteKind::kRadio, RunAlignmentCommand);
  for (int id : {cmd::kHelpFinder, cmd::kHelpIndex})
    plain(id, [this] {
      lastHelpTopic_ = cmd::kContentsTopic;
      HelpViewer()->OpenContents();
    });
  plain(cmd::kHelp, [this] { OnContextHelp(); });
  for (int id : {cmd::kGetStarted, cmd::kCommonProblems})
    plain(id, [this, id] {
      CHelpTextDlg dlg(this);
      dlg.SetMode(id == cmd::kGetStarted ? CHelpTextDlg::Mode::GetStarted
                                         : CHelpTextDlg::Mode::CommonProblems);
      dlg.SetHelpHandler([this](int topic) { OpenHelp(topic); });
      dlg.exec();
    });
  plain(cmd::kAbout, [this] {
    CAboutDlg dlg(this);
    // Topics of commands are numbered from a common base plus the command id, as in eventFilter.
    dlg.SetHelpHandler([this] { OpenHelp(cmd::kCommandTopicBase + cmd::kAbout); });
    dlg.exec();
  });
  // Cut, F6 and Shift+F6 have no route: they do nothing.
}

void CMainFrame::RunCommand(int id) {
  // Needed because not every call comes from an action: the status bar button and the links of the
  // help pages call this directly. An id without an action passes.
  if (QAction* a = actions_.value(id); a && !a->isEnabled()) return;
  const auto it = routes_.find(id);
  // A command without a route ends here, before the document is touched and before an undo step is
  // recorded.
  if (it == routes_.end() || !it->second.run) return;
  // A copy: the command may replace the routes (a language switch builds a
  // new window).
  const CommandRoute route = it->second;
  DocumentData& data = app_.Doc().Data();
  // Worked out once, so that BeforeCommand and AfterCommand get the same value around the run.
  const CommandSync sync = SyncOfCommand(id);
  data.BeforeCommand(sync);
  CommandContext ctx = Context();
  const int code = route.run(ctx);
  data.AfterCommand(sync);
  // A radio command can change the whole document, so its code is not looked at and everything is
  // drawn again.
  if (route.kind == RouteKind::kRadio) {
    RefreshAfterCommand(kRefreshAll);
    UpdateTitle();
  } else {
    RefreshAfterCommand(code);
  }
  // Whatever the command changed in the document is one undo step, named
  // after it (steps of their own, such as the grid's, are recorded already).
  app_.Doc().Core().RecordStep({id, {}});
}

QString CMainFrame::StepText(const StepName& name) const {
  QAction* a = actions_.value(name.id, nullptr);
  // Ids that belong to no action take their name from the string table, with the step's argument
  // filled in.
  if (!a) return FormatStringTr(name.id, name.arg);
  // "&H硬件" and "&Hardware" name the step "硬件" and "Hardware".
  QString text = a->text().section('\t', 0, 0);
  // For "&H硬件" the third character is not ASCII, so "&H" is a bare access letter and both
  // characters go. For "&Hardware" it is "a", so only the & is removed below. "&ANI/快速拨号" keeps
  // its A in the same way. The size test guards the index 2.
  if (text.size() > 2 && text[0] == '&' && text[1].unicode() < 128 && text[2].unicode() >= 128)
    text.remove(0, 2);
  text.remove('&');
  if (text.endsWith(QLatin1String("..."))) text.chop(3);
  return text.trimmed();
}

void CMainFrame::UpdateUndoActions() {
  const DocumentHistory& history = app_.Doc().Core().History();
  const auto update = [this](int id, bool enabled, const StepName& name, const char* plainText,
                             const char* stepText) {
    QAction* a = actions_.value(id);
    if (!a) return;
    a->setEnabled(enabled);
    // After the Hardware dialog the Chinese item reads "撤销 硬件". When there is no step the plain
    // text is used and the name is ignored.
    a->setText(enabled ? Tr(stepText).arg(StepText(name)) : Tr(plainText));
  };
  update(cmd::kEditUndo, history.CanUndo(), history.UndoName(), kUndoText, kUndoStepText);
  update(cmd::kEditRedo, history.CanRedo(), history.RedoName(), kRedoText, kRedoStepText);
}

void CMainFrame::OnUndo(bool redo) {
  // In the in-place editor the editor's own text is undone, as Copy and
  // Paste act on it there.
  if (QApplication::focusWidget() == view_->Editor()) {
    redo ? view_->Editor()->redo() : view_->Editor()->undo();
    return;
  }
  CMSFlexGrid* grid = view_->Grid();
  // Saved before the step, because the redraw that follows it can move the cursor.
  const int row = grid->Row(), col = grid->Col();
  Document& doc = app_.Doc().Core();
  // False when no step was undone or redone; the cursor is then left alone.
  if (redo ? doc.Redo() : doc.Undo()) {
    // The grid is redrawn from the step's data; the cursor stays where it was.
    grid->SetRow(row);
    grid->SetCol(col);
  }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // An event that is not accepted here shows the drop as refused. dropEvent uses the same test, so
  // what is accepted here is also found there.
  if (!DroppedDocument(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const QString path = DroppedDocument(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // Open's checks and the save-changes question, then the file.
  app_.Doc().Core().OpenPath(path.toStdString());
  UpdateTitle();
}

void CMainFrame::OnLanguage(int id) {
  const UiLanguage chosen = id == cmd::kLanguageEnglish ? UiLanguage::kEnglish : UiLanguage::kChinese;
  // Choosing the current language again must not build the window anew.
  if (chosen == CurrentUiLanguage()) return;
  // The choice is kept for the next start; the window changes at once.
  if (!WriteConfiguredLanguage(app_.Config(), chosen))
    app_.GetPrompter().ShowMessage(sid::kFileWriteError, {}, MessageIcon::Error);
  // Reached even when the choice could not be saved: the language then changes for this run only.
  app_.SwitchLanguage(chosen);
}

void CMainFrame::OnConfigure() {
  std::array<QString, 4> devices;
  // Ports count from 1 and the array from 0, so devices[0] belongs to COM 1.
  for (int i = 0; i < 4; ++i) devices[i] = app_.DeviceOf(i + 1);
  CComPortDlg dlg(app_.Settings().comPort, devices, this);
  dlg.SetCableTest(
      [this](int port, const QString& device) { return app_.CableTest(port, device); });
  dlg.SetHelpHandler([this](int topic) { OpenHelp(topic); });
  // The old value is kept to compare with, so the INI file is written only when the user changed
  // the trace file.
  const QString trace = QString::fromStdString(app_.Config().TraceFile());
  dlg.SetTraceFile(trace);
  if (dlg.exec() == QDialog::Accepted) {
    if (dlg.TraceFile() != trace &&
        !app_.Config().WriteString("Trace", "File", dlg.TraceFile().toStdString()))
      app_.GetPrompter().ShowMessage(sid::kFileWriteError, {}, MessageIcon::Error);
    // The first choice, index 0, is COM 1.
    app_.Settings().comPort = dlg.SelectedIndex() + 1;
    const auto chosen = dlg.Devices();
    for (int i = 0; i < 4; ++i) {
      // An empty or unchanged device is not written, which leaves the stored mapping as it was.
      if (!chosen[i].isEmpty() && chosen[i] != devices[i])
        app_.Config().WriteDevice(i + 1, chosen[i].toStdString());
    }
    // Comes after the port number and the devices are stored, since it opens the configured port.
    // It runs on every OK, also when nothing was changed.
    app_.ReopenSerialPort();
  }
  // Also after Cancel.
  RefreshAfterCommand(kRefreshHeader);
}

void CMainFrame::OnCopy() {
  QWidget* focus = QApplication::focusWidget();
  // The in-place editor is asked first, so a copy while typing takes the editor's selection and
  // not the grid's. With the focus outside both nothing is copied.
  if (focus == view_->Editor()) {
    view_->Editor()->copy();
  } else if (focus && view_->Grid()->isAncestorOf(focus)) {
    CommandContext ctx = Context();
    CopyFromGrid(ctx);
  }
}

void CMainFrame::OnPaste() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == view_->Editor()) {
    view_->Editor()->paste();
  } else if (focus && view_->Grid()->isAncestorOf(focus)) {
    CommandContext ctx = Context();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // The clipboard may also hold this program's own cell format. It is empty when the data came
    // from elsewhere, and PasteIntoGrid gets both versions.
    const QString own =
        mime ? QString::fromUtf8(mime->data(QString::fromLatin1(grid::kCellsMimeType))) : QString();
    PasteIntoGrid(ctx, QApplication::clipboard()->text(), own);
  }
}

void CMainFrame::OnContextHelp() { OpenHelp(cmd::kMainWindowTopic); }

void CMainFrame::OpenHelp(int topic) {
  // The column of the grid cursor goes into the translation of the topic. lastHelpTopic_ holds the
  // translated number, the one that is opened.
  lastHelpTopic_ = TranslateHelpTopic(topic, view_->Grid()->Col());
  HelpViewer()->OpenTopic(lastHelpTopic_);
}

// `fn` always runs from the event loop and never inside this call, so a caller may finish its own
// work first. If the window is destroyed before that, the timer's context is gone and `fn` is
// dropped.
void CMainFrame::WhenFirstPainted(std::function<void()> fn) {
  if (painted_)
    QTimer::singleShot(0, this, std::move(fn));
  else
    afterFirstPaint_.push_back(std::move(fn));
}

bool CMainFrame::event(QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_) {
    // Set before the functions are queued, so a later paint does not queue them again. The zero
    // timers let this paint finish first.
    painted_ = true;
    for (auto& fn : afterFirstPaint_) QTimer::singleShot(0, this, std::move(fn));
    afterFirstPaint_.clear();
  }
  return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  CRP58Doc& doc = app_.Doc();
  // The tests go from left to right: the question appears only for a changed document that is not
  // being printed. A false answer keeps the window open.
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
  // A mask of 0x12 has bits 1 and 4 set and lights both panes; 0x10 lights NUM alone.
  const quint32 mask = key.nativeModifiers();
  if (auto* cap = statusBar()->findChild<QLabel*>(QStringLiteral("CAP")))
    cap->setEnabled(mask & 0x2);
  if (auto* num = statusBar()->findChild<QLabel*>(QStringLiteral("NUM")))
    num->setEnabled(mask & 0x10);
}

// Runs for every object of the application, so it looks at key events only and passes the rest on.
// Returning true stops the event.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    UpdateLockPanes(*key);
    // Shift+F1 is discarded before anything else sees it.
    if (key->key() == Qt::Key_F1 && (key->modifiers() & Qt::ShiftModifier)) return true;
    // F1 on a highlighted menu item opens that command's topic.
    if (type == QEvent::KeyPress && key->key() == Qt::Key_F1) {
      // Only KeyPress counts here: the same press may also arrive as ShortcutOverride, and the
      // topic would open twice.
      if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->activeAction()) {
        const int id = menu->activeAction()->data().toInt();
        // Separators and the titles of submenus carry no id, which reads as 0. F1 on them goes on
        // to the normal handling.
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
