// Radio > Program Many...: the fleet run of rp58-cli program in a window.
// The document, the ANI start, the count and verify are chosen first; Start
// runs the radios one after another on a worker thread (each as Download
// does, each read archived), the table shows the log's columns as each
// radio ends, the bar and status line the current radio, "Stop after this
// radio" ends the run once the radio in hand is done (at once while the
// tool still waits for one), and "Save log..." appends the table to a CSV
// log. While the run goes on the window is modal, so only the worker uses
// the port; failures go into the table instead of message boxes.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "base/posted_queue.h"
#include "clone/fleet_program.h"
#include "clone/wire_trace.h"
#include "image/document_data.h"

namespace rp58 {

class SerialPort;

struct ProgramManySetup {
  DocumentData doc;           // packed, as Download sends it
  std::string documentName;   // shown
  SerialPort* port = nullptr;  // open or openable by the caller
  std::string traceFile;      // the GUI's wire trace setting
  std::string archiveDir;     // "" keeps no reads
  bool verify = true;         // the verify's first state: Radio > Verify after Download
  // Told the path of every log saved (the job sheet offers the last one).
  std::function<void(const std::string&)> logSaved;
  int archiveLimit = 1000;
};

class CProgramManyDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CProgramManyDlg(ProgramManySetup setup, QWidget* parent = nullptr);
  ~CProgramManyDlg() override;

  QLineEdit* AniStart() const { return ani_; }
  QSpinBox* Count() const { return count_; }
  QCheckBox* Verify() const { return verify_; }
  QLineEdit* PlanPath() const { return plan_; }
  QPushButton* ResumeButton() const { return resume_; }
  QPushButton* StartButton() const { return start_; }
  QPushButton* StopButton() const { return stop_; }
  QTableWidget* Table() const { return table_; }
  QLabel* Status() const { return status_; }
  bool Running() const { return running_; }
  const std::vector<FleetRadioRecord>& Records() const { return records_; }
  // Appends every row to the CSV log `path` (a header first in a new file).
  bool SaveLogTo(const QString& path);
  // Loads and checks the plan named in the plan field and shows its rows in
  // the table; false (the problems in the status line) when it does not fit.
  bool LoadPlan();
  // Starts a run that goes on from the fleet log `path`: its programmed
  // radios are not written again, positions and ANI codes continue after
  // them, and every radio of the run is appended to it.
  bool ResumeFrom(const QString& path);

 signals:
  void RadioDone(int row);
  void RunEnded();

 public slots:
  void reject() override;  // closing while running stops the run first

 private:
  class Sink;
  // What the worker tells the window, carried by the posted queue and
  // handled on the GUI thread.
  struct Message {
    enum Kind { kTitle, kRange, kPosition, kStatus, kRecord, kSkipped, kFinished } kind;
    int a, b;
  };
  void Post(const Message& m);
  Q_INVOKABLE void DrainMessages();
  void Start();
  bool StartRun();
  void Resume();
  void ChoosePlan();
  void RequestStop();
  void SaveLog();
  void Run(long long count, std::string aniStart, bool verify, long long first);  // worker thread
  void AddRecord(int index);
  void Finished();
  void SetStatusText(const QString& text);
  QString ResultText(const FleetRadioRecord& r) const;     // as the table shows it
  QString LogResultText(const FleetRadioRecord& r) const;  // as the log keeps it: "ok" or the failure

  ProgramManySetup setup_;
  QLineEdit* ani_;
  QSpinBox* count_;
  QCheckBox* verify_;
  QLineEdit* plan_;
  QPushButton* planBrowse_;
  QPushButton* resume_;
  QPushButton* start_;
  QPushButton* stop_;
  QPushButton* save_;
  QPushButton* close_;
  QTableWidget* table_;
  QLabel* status_;
  QLabel* hint_;
  QProgressBar* bar_;
  std::vector<FleetRadioRecord> records_;  // GUI thread
  // Read by the worker while it runs, set only between runs.
  FleetPlan planRows_;
  std::set<std::string> programmed_;  // resume: already in the log
  long long first_ = 0;               // resume: positions already done
  QString log_;                       // resume: the log appended to

  std::thread thread_;
  std::atomic<bool> stopAfter_{false};
  std::atomic<bool> interrupt_{false};  // a stop request not yet seen by the sink
  bool running_ = false;
  LinkActivity activity_;
  std::mutex mutex_;
  std::vector<FleetRadioRecord> done_;  // guarded by mutex_: from the worker
  PostedQueue<Message> queue_;
};

}  // namespace rp58
