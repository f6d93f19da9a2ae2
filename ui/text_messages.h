#pragma once
// Text messages carried out for real: the host's TTextMessage entries filled with the window and, in the daemon,
// the errand to the console user's session.
#include <QHash>
#include <QString>
#include <functional>

namespace ui {

// TTextMessage's performer: in the agent the window opens in this process; in the daemon the console session's
// message process opens it (started for the first message, used by the next ones while it runs), the whole
// delivery bounded by kDeliveryWaitMs + kDeliveryGraceMs. One viewer session has at most
// kMaxWindowsPerViewerSession windows open at once, the viewers at one source kMaxWindowsPerSource and the host
// kMaxOpenWindows; further messages are dropped and logged. Empty when a window took the message, otherwise why
// none did.
QString performTextMessage(const QString& text, const QString& sender, const QString& viewerSession,
                        const QString& source);
// TTextMessage's shower: queues the window on this process's GUI thread and returns at once; without a widget
// application nothing happens.
void showTextMessage(const QString& text, const QString& sender);
// The same; `closed` runs once the window is gone (at once when none could open).
void showTextMessage(const QString& text, const QString& sender, const std::function<void()>& closed);

inline constexpr int kDeliveryWaitMs = 30000;
inline constexpr int kDeliveryGraceMs = 2000;
inline constexpr int kMaxWindowsPerViewerSession = 5;
// A viewer that logs on again has a new session: the windows of every session from one address (the relay's key
// for a relayed viewer) are counted together, room for two sessions' worth.
inline constexpr int kMaxWindowsPerSource = 10;
// Each window costs about half a megabyte and stays on top until the user closes it; more than this many at once
// nobody reads.
inline constexpr int kMaxOpenWindows = 20;

// The message windows open (in the agent, or in the daemon's running message process), per viewer
// session, per source and in all; the caller holds the lock that guards it. An empty source counts only in the
// total and the session's own count.
class TMessageWindowCounts {
 public:
  enum class TCap { None, Session, Source, Host };
  // The first cap one more window of `viewerSession` from `source` would pass (None: it may open).
  TCap capReached(const QString& viewerSession, const QString& source) const;
  void add(const QString& viewerSession, const QString& source);
  void remove(const QString& viewerSession, const QString& source);
  void clear();

 private:
  QHash<QString, int> fBySession;
  QHash<QString, int> fBySource;
  int fTotal = 0;
};

// The technical log's line for a message dropped at `cap` (the cap and who reached it); gives why in short.
QString logDroppedTextMessage(TMessageWindowCounts::TCap cap, const QString& viewerSession, const QString& source);

}  // namespace ui
