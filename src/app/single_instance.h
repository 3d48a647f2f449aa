// One running instance per user and executable name: a lock file in the
// user's runtime directory, plus a local socket on which a later start asks
// the first one to bring its window to the front.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace rp58 {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `name` is the executable's name without extension; `directory` holds the
  // lock and the socket (the runtime directory when empty).
  SingleInstance(QString name, QString directory = {}, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this process is the first instance (it then listens for later
  // ones), or when no lock can be made there at all. False when another one
  // runs: that one has been asked to raise its window.
  bool Acquire();
  // Stops answering later instances (the main window is going away).
  void StopListening();

 signals:
  void RaiseRequested();

 private:
  QString name_;
  QString directory_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;

  QString SocketPath() const;
};

}  // namespace rp58
