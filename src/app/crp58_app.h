// The application object: single instance, configuration file, service mode,
// default printer, the document, the main window and the serial port.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/app_settings.h"
#include "base/language.h"
#include "base/prompter.h"
#include "document/read_archive.h"

namespace rp58 {

using UiLanguage = TextLanguage;

class CMainFrame;
class CRP58Doc;
class SerialPort;
class SingleInstance;

struct StartOptions {
  QStringList arguments;     // the command line without the program name
  QString workingDirectory;  // where RP58Win.ini lives; the current one when empty
  QString programDirectory;  // where the band templates are; the executable's when empty
  QString instanceName = QStringLiteral("rp58win");
  QString runtimeDirectory;      // lock and socket of the single instance; the user's when empty
  Prompter* prompter = nullptr;  // message boxes; the Qt ones when null
  // A line for the terminal (no box): the second start, a guard that is off.
  // Written on stderr when null.
  std::function<void(const std::string& line)> notice;
};

class CRP58App : public QObject {
  Q_OBJECT

 public:
  explicit CRP58App(StartOptions options = {});
  ~CRP58App() override;

  // True when the tool runs; false when it ends at once (another instance
  // runs, or the document could not be created or opened).
  bool InitInstance();
  // Closes the port and saves the recently-used list.
  int ExitInstance();

  // "/m", "/M", "-m" or "-M" as the whole command line.
  static bool IsServiceRequest(const QStringList& arguments);
  // The document named on the command line: the first argument that is not
  // a switch ("-x...", or "/x"); empty when there is none.
  static QString DocumentArgument(const QStringList& arguments);

  bool IsServiceMode() const { return settings_.serviceMode; }
  AppSettings& Settings() { return settings_; }
  const AppConfig& Config() const { return config_; }
  CRP58Doc& Doc() { return *doc_; }
  CMainFrame* MainFrame() const { return frame_.get(); }
  Prompter& GetPrompter() { return *prompter_; }
  const StartOptions& Options() const { return options_; }

  const QStringList& RecentFiles() const { return recent_; }
  void AddRecentFile(const QString& path);

  // Installs `language` and builds the main window again in it, with the
  // same document, place and size. Deferred to the event loop, since the
  // window may be running the command that asks.
  void SwitchLanguage(UiLanguage language);

  // The device COM `port` maps to.
  QString DeviceOf(int port) const;
  // Closes the port and opens the configured one again; message 80 and the
  // reason line on failure.
  bool ReopenSerialPort();
  // The one-line result of the cable test on `device`.
  QString CableTest(int port, const QString& device);
  // The one serial port of the process (null before start-up opened it).
  SerialPort* Port() const { return port_.get(); }
  // After a failed write or verify: the read of that radio from before the
  // write, offered for writing back until it is written back or another
  // write succeeds.
  std::optional<ArchivedRead>& WriteBackOffer() { return writeBackOffer_; }

 signals:
  // A later start asked this instance to come to the front.
  void RaisedByAnotherInstance();

 private:
  StartOptions options_;
  AppSettings settings_;
  AppConfig config_;
  std::unique_ptr<Prompter> ownPrompter_;
  Prompter* prompter_ = nullptr;
  std::unique_ptr<SingleInstance> instance_lock_;
  std::unique_ptr<CRP58Doc> doc_;
  std::unique_ptr<CMainFrame> frame_;
  std::unique_ptr<SerialPort> port_;
  QStringList recent_;
  std::optional<ArchivedRead> writeBackOffer_;

  bool AskServiceMode();
  // Reads the default printer's name from the print system's configuration;
  // when that cannot tell, asks the print system itself if `askPrintSystem`.
  // False when the name is still unknown.
  bool ReadDefaultPrinter(bool askPrintSystem);
  bool OpenSerialPort();
  void RaiseMainWindow();
};

}  // namespace rp58
