#pragma once
// A viewer's text message shown to the user at the host. The window belongs to the desktop interface above the
// host service, which hands its entries in through setPerformer and setShower at start-up. Until it does, a
// message is only noted in the technical log (who sent it and how long it is, never its text).
#include <QString>

#include <functional>

class TTextMessage {
 public:
  // A message's text (and its sender's name), in UTF-8 bytes: what one command request can carry. The agent and
  // the daemon both drop a longer one, and the daemon's work process refuses one over it.
  static constexpr qint64 kMaxTextBytes = 16 << 20;
  // The UTF-8 length of `text`, counted without converting it.
  static qint64 utf8Bytes(const QString& text);

  // `closed` runs once the window is gone (at once when none could open).
  using TShow = std::function<void(const QString& text, const QString& from, const std::function<void()>& closed)>;
  // `viewerSession`: the id of the viewer's session that sent it, and `source`: where that viewer is (its address,
  // or the relay's key for a relayed one); the windows open at once are counted by both.
  // Empty when a window took the message; otherwise why none did.
  using TPerform = std::function<QString(const QString& text, const QString& from, const QString& viewerSession,
                                         const QString& source)>;

  // Shows the message from the host service (daemon or agent); returns when it was handed over or given up:
  // empty when a window took it, otherwise why none did. A text or sender over kMaxTextBytes is dropped with a
  // technical-log line.
  static QString perform(const QString& text, const QString& from, const QString& viewerSession = QString(),
                      const QString& source = QString());
  // Shows the message in this process's own session without waiting for the window; `closed` runs once the
  // window is gone.
  static void showInCurrentProcess(const QString& text, const QString& sender,
                                   const std::function<void()>& closed = {});

  // Set once, before any connection is accepted; an empty function restores the noting stand-in.
  static void setPerformer(TPerform performer);
  static void setShower(TShow shower);
};
