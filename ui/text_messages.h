#pragma once
// Text messages carried out for real: the host's TTextMessage entries filled with the window and, in the daemon,
// the errand to the console user's session.
#include <QString>
#include <functional>

namespace ui {

// TTextMessage's performer: in the agent the window opens in this process; in the daemon the console session's
// message process opens it (started for the first message, used by the next ones while it runs), the whole
// delivery bounded by kDeliveryWaitMs + kDeliveryGraceMs. One viewer session has at most
// kMaxWindowsPerViewerSession windows open at once; further messages are dropped and logged.
void performTextMessage(const QString& text, const QString& sender, const QString& viewerSession);
// TTextMessage's shower: queues the window on this process's GUI thread and returns at once; without a widget
// application nothing happens.
void showTextMessage(const QString& text, const QString& sender);
// The same; `closed` runs once the window is gone (at once when none could open).
void showTextMessage(const QString& text, const QString& sender, const std::function<void()>& closed);

// The technical log's line for a message over kMaxWindowsPerViewerSession.
void logDroppedTextMessage(const QString& viewerSession);

inline constexpr int kDeliveryWaitMs = 30000;
inline constexpr int kDeliveryGraceMs = 2000;
inline constexpr int kMaxWindowsPerViewerSession = 5;

}  // namespace ui
