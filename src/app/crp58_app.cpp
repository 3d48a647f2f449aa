#include "app/crp58_app.h"

#include <QApplication>
#include <QDir>
#include <QPrinterInfo>
#include <QTimer>
#include <cstdio>

#include "app/access_code.h"
#include "app/access_code_dlg.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "ui/qt_prompter.h"
#include "app/single_instance.h"
#include "base/string_table.h"
#include "ui/accessible_names.h"
#include "ui/interface_font.h"
#include "ui/interface_style.h"
#include "ui/translation.h"
#include "clone/access_gauge_dlg.h"
#include "clone/byte_io.h"
#include "clone/cable_test.h"
#include "clone/port_doctor.h"
#include "clone/serial_port.h"
#include "grid/crp58_view.h"
#include "print/default_printer.h"

namespace rp58 {

namespace {

QString OrCurrent(const QString& dir) { return dir.isEmpty() ? QDir::currentPath() : dir; }

}  // namespace

// config_ is built from options_, so options_ must be declared before it in the class: members are
// initialized in declaration order.
CRP58App::CRP58App(StartOptions options)
    : options_(std::move(options)),
      config_(QDir(OrCurrent(options_.workingDirectory)).absolutePath().toStdString()) {
  if (options_.programDirectory.isEmpty())
    options_.programDirectory = QCoreApplication::applicationDirPath();
  if (options_.prompter) {
    prompter_ = options_.prompter;
  } else {
    // The parent window is looked up when a box needs it, not now: the frame does not exist yet,
    // and SwitchLanguage replaces it later.
    ownPrompter_ = std::make_unique<QtPrompter>([this]() -> QWidget* { return frame_.get(); });
    prompter_ = ownPrompter_.get();
  }
}

CRP58App::~CRP58App() {
  // The window goes first because its view draws the document. After ExitInstance the frame and
  // port are already null and these resets do nothing.
  frame_.reset();
  port_.reset();
  doc_.reset();
}

bool CRP58App::IsServiceRequest(const QStringList& arguments) {
  // The switch counts only when it stands alone: "/m radio.dat" is no service request, and
  // DocumentArgument then skips the switch and returns radio.dat.
  if (arguments.size() != 1) return false;
  const QString& a = arguments.first();
  return a == QLatin1String("/m") || a == QLatin1String("/M") || a == QLatin1String("-m") ||
         a == QLatin1String("-M");
}

QString CRP58App::DocumentArgument(const QStringList& arguments) {
  for (const QString& a : arguments) {
    // A leading slash marks a switch only with two characters, so /m is skipped while /home/a.dat
    // is taken as a path. A name that begins with a dash is never taken.
    const bool flag = a.startsWith('-') || (a.size() == 2 && a.startsWith('/'));
    if (!flag) return a;
  }
  return {};
}

bool CRP58App::InitInstance() {
  // Menu items show their texts only, as in the original menus.
  QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
  // What needs no font comes first: the font configuration may still be
  // loading (FontPreload), and InstallInterfaceFont waits for it.
  InstallInterfaceStyle();
  instance_lock_ =
      std::make_unique<SingleInstance>(options_.instanceName, options_.runtimeDirectory);
  const bool first = instance_lock_->Acquire();
  if (!first || !instance_lock_->Problem().isEmpty()) {
    // Before the language is installed: the INI file's choice, read only.
    const bool english = ConfiguredLanguage(config_) == UiLanguage::kEnglish;
    const int id = first ? sid::kInstanceGuardOff : sid::kAlreadyRunning;
    const std::string line =
        SubstituteArg(english ? EnglishStringText(id) : StringText(id),
                      QDir::toNativeSeparators(instance_lock_->Problem()).toStdString());
    if (options_.notice) {
      options_.notice(line);
    } else {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
  }
  // A second start ends here, as the first one comes to the front.
  if (!first) return false;
  connect(instance_lock_.get(), &SingleInstance::RaiseRequested, this, &CRP58App::RaiseMainWindow);

  config_.LoadStartup(settings_);
  InstallUiLanguage(ConfiguredLanguage(config_));
  for (const std::string& f : config_.ReadRecentFiles()) recent_ << QString::fromStdString(f);
  // The header shows the default printer's name. Read from the print
  // system's configuration and its local scheduler, it costs next to
  // nothing; only when that cannot tell is the print system itself asked,
  // which loads its plugin and libraries: then once the window is painted.
  const bool printerKnown = ReadDefaultPrinter(false);
  InstallInterfaceFont();
  // Every window names its controls for screen readers when it is shown.
  qApp->installEventFilter(new AssistiveNamer(this));

  const bool serviceRequested = IsServiceRequest(options_.arguments);
  if (serviceRequested) settings_.serviceMode = AskServiceMode();

  doc_ = std::make_unique<CRP58Doc>(*prompter_, options_.programDirectory.toStdString());
  // An installed tool keeps its band templates in share/rp58win beside bin/.
  doc_->Core().SetSharedTemplateDirectory(
      QDir::cleanPath(options_.programDirectory + QStringLiteral("/../share/rp58win"))
          .toStdString());
  connect(doc_.get(), &CRP58Doc::RecentFileOpened, this, &CRP58App::AddRecentFile);
  // Save As names a read after the job sheet's customer, read when asked.
  doc_->Core().SetCustomerSource([this] { return config_.ReadString("JobSheet", "Customer"); });
  const QString file = DocumentArgument(options_.arguments);
  if (!serviceRequested && !file.isEmpty()) {
    const QString path = QFileInfo(file).absoluteFilePath();
    if (!doc_->Core().FrameworkOpen(path.toStdString())) return false;
  } else {
    doc_->Core().NewDocumentStep();
  }

  frame_ = std::make_unique<CMainFrame>(*this);  // its view draws the document
  frame_->show();
  frame_->View()->Grid()->setFocus();
  if (!printerKnown) {
    frame_->WhenFirstPainted([this] {
      ReadDefaultPrinter(true);
      // While a transfer runs its worker owns the document; the refresh
      // after the transfer redraws the header with the name.
      if (frame_ && CAccessGaugeDlg::Current() == nullptr) frame_->View()->RedrawHeader();
    });
  }
  OpenSerialPort();
  return true;
}

void CRP58App::SwitchLanguage(UiLanguage language) {
  // Runs from the event loop rather than at once, because it destroys the frame, and the call may
  // come from one of that frame's own handlers.
  QTimer::singleShot(0, this, [this, language] {
    if (!frame_ || !InstallUiLanguage(language)) return;
    // Read before the reset below, while the old window still exists.
    const QRect geometry = frame_->geometry();
    const bool maximized = frame_->isMaximized();
    frame_.reset();  // writes its size and flags, as at exit
    frame_ = std::make_unique<CMainFrame>(*this);
    frame_->setGeometry(geometry);
    if (maximized)
      frame_->showMaximized();
    else
      frame_->show();
    frame_->View()->RedrawHeader();
    frame_->View()->Grid()->setFocus();
  });
}

int CRP58App::ExitInstance() {
  // Stopped first, so that no raise request arrives while the window is being taken down.
  if (instance_lock_) instance_lock_->StopListening();
  frame_.reset();
  port_.reset();
  std::vector<std::string> files;
  for (const QString& f : recent_) files.push_back(f.toStdString());
  config_.WriteRecentFiles(files);
  return 0;
}

bool CRP58App::AskServiceMode() {
  CAccessCodeDlg dlg;
  if (dlg.exec() != QDialog::Accepted) return false;
  AccessCodeHash expected;
  // A cancelled dialog, a stored hash that cannot be used and a wrong code all give false, which
  // leaves service mode off.
  if (!ExpectedAccessCode(QString::fromStdString(config_.AccessCodeHash()), expected)) return false;
  // The check takes a noticeable moment by design.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool granted = AccessCodeMatches(dlg.Code(), expected);
  QApplication::restoreOverrideCursor();
  return granted;
}

bool CRP58App::ReadDefaultPrinter(bool askPrintSystem) {
  // Returns whether the name is settled. If the lookup finds nothing and asking is not allowed,
  // the stored name stays and the result is false, which makes InitInstance try again after the
  // first paint.
  const DefaultPrinterLookup found = FindDefaultPrinter(PrintSystemPlaces::FromEnvironment());
  if (found.known)
    settings_.printerName = found.name;
  else if (askPrintSystem)
    settings_.printerName = QPrinterInfo::defaultPrinterName().toStdString();
  return found.known || askPrintSystem;
}

void CRP58App::AddRecentFile(const QString& path) {
  // Removing before prepending keeps each path once: with A, B, C in the list, opening C gives C,
  // A, B. The list is written at once, not only at exit.
  recent_.removeAll(path);
  recent_.prepend(path);
  while (recent_.size() > kRecentFiles) recent_.removeLast();
  std::vector<std::string> files;
  for (const QString& f : recent_) files.push_back(f.toStdString());
  config_.WriteRecentFiles(files);
}

QString CRP58App::DeviceOf(int port) const {
  return QString::fromStdString(config_.Devices().Device(port));
}

bool CRP58App::OpenSerialPort() {
  port_ = std::make_unique<SerialPort>();
  // On failure the unopened object stays in port_, so a later command can try to open it again.
  if (EnsurePortOpen(*port_, settings_.comPort, config_.Devices())) return true;
  ReportPortOpenFailure(*prompter_, *port_);
  return false;
}

bool CRP58App::ReopenSerialPort() {
  port_.reset();  // closes the old port first
  return OpenSerialPort();
}

QString CRP58App::CableTest(int port, const QString& device) {
  const std::string path = device.toStdString();
  SerialPort probe;
  const PortOpener open = SerialPortOpener(probe, port, port_.get());
  const RadioCheck radio = [](ByteLink& link, std::string& identity) {
    return RadioAnswersRead(link, 2000, identity);
  };
  PortSettings chosen;
  chosen.portNumber = static_cast<std::uint8_t>(ClampComPort(port));
  chosen.device = path;
  const DoctorReport report =
      DiagnosePort({}, config_.Devices(), path, ChosenPortName(chosen), open, radio);
  QStringList lines;
  for (DoctorLine line : report.lines) {
    // In the dialog the device is chosen above, not in the INI file.
    if (line.stringId == sid::kPortNoDevice) line = {sid::kTestNoDevice, line.arg};
    if (line.stringId == sid::kPortNotSerial) line = {sid::kTestNotSerial, line.arg};
    if (line.stringId == sid::kPortNoDeviceWin) line = {sid::kTestNoDeviceWin, line.arg};
    lines << QString::fromStdString(DoctorText(line, [](int id, const std::string& arg) {
      return FormatStringTr(id, arg).toStdString();
    }));
  }
  return lines.join(QLatin1Char('\n'));
}

void CRP58App::RaiseMainWindow() {
  emit RaisedByAnotherInstance();
  if (!frame_) return;
  if (frame_->isMinimized()) frame_->showNormal();
  frame_->raise();
  frame_->activateWindow();
  // Raised after the frame, so an open modal dialog ends up on top and takes the keyboard; the
  // frame accepts no input while it is up.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
  }
}

}  // namespace rp58
