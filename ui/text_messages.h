#pragma once
// Text messages carried out for real: the host's TTextMessage entries filled with the window and, in the daemon,
// the errand to the console user's session.
#include <QString>

namespace ui {

// TTextMessage's performer: in the agent the window opens in this process; in the daemon a work process in the
// console session opens it, the whole delivery bounded by kDeliveryWaitMs + kDeliveryGraceMs.
void performTextMessage(const QString& text, const QString& sender);
// TTextMessage's shower: queues the window on this process's GUI thread and returns at once; without a widget
// application nothing happens.
void showTextMessage(const QString& text, const QString& sender);

inline constexpr int kDeliveryWaitMs = 30000;
inline constexpr int kDeliveryGraceMs = 2000;

}  // namespace ui
