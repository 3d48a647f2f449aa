// One running instance per user and executable name: a lock file in the
// user's runtime directory held with flock() (the kernel drops the lock when
// its holder dies, so nothing is ever stale and nothing has to be synced to
// disk), plus a Unix-domain socket on which a later start asks the first one
// to bring its window to the front. On Windows (single_instance_win.cpp): a
// named mutex, and a later start finds the first one's window by a window
// property of the same name and brings it to the front itself.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <string>

class QSocketNotifier;
class QTimer;

namespace rp58 {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `name` is the executable's name without extension; `directory` holds the
  // lock and the socket. When empty: the runtime directory, or without
  // XDG_RUNTIME_DIR a folder of the user's own in the temporary directory
  // ("rp58win-<uid>"), made with mode 0700 and checked before use.
  SingleInstance(QString name, QString directory = {}, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this process is the first instance (it then listens for later
  // ones), or when no lock can be made there at all. False when another one
  // runs: that one has been asked to raise its window.
  bool Acquire();
  // Stops answering later instances (the main window is going away).
  void StopListening();

  // The fallback folder when it was refused, not being a folder of this
  // user's alone: the guard is then off although Acquire said true. Empty
  // otherwise.
  const QString& Problem() const { return problem_; }
  // The folder the lock and the socket live in.
  const QString& Directory() const { return directory_; }

#ifndef _WIN32
  // A connection that has not sent the whole message after this long is
  // dropped (half-open or idle peers would otherwise stay for ever).
  static constexpr int kIdleTimeoutMs = 2000;
  void SetIdleTimeout(int ms) { idleTimeoutMs_ = ms; }
  // After an accept fails for want of resources (a full descriptor table),
  // the listening socket is not watched for this long, instead of waking
  // the event loop again at once.
  static constexpr int kAcceptBackOffMs = 500;
  bool AcceptPaused() const;
#endif

 signals:
  void RaiseRequested();

 private:
  struct Connection {
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> idle;
    std::string received;
  };

  QString name_;
  QString directory_;
  bool ownFolder_ = false;  // the fallback folder: made and checked here
  QString problem_;
#ifdef _WIN32
  // The named mutex, owned for the life of the process; the window that
  // carries the property a later start looks for.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void* mutex_ = nullptr;
  QObject* marked_ = nullptr;
#else
  int idleTimeoutMs_ = kIdleTimeoutMs;
  int lockFd_ = -1;
  int listenFd_ = -1;
  std::unique_ptr<QSocketNotifier> listener_;
  std::unique_ptr<QTimer> resumeAccept_;
  std::map<int, Connection> connections_;

  QString SocketPath() const;
  void Listen();
  void AcceptPending();
  void ReadFrom(int fd);
  void Close(int fd);
#endif
};

}  // namespace rp58
