#pragma once
// Text of one direction inside a translated sentence. In a right-to-left language a path, a command, an address
// or a port put into a sentence as it is takes on the sentence's direction: its slashes, dashes and quotes move
// to the other end and its words change places. Between a direction isolate and its end it keeps its own order
// and leaves the sentence's alone.
#include <QChar>
#include <QString>

namespace ui {

// Left-to-right text (a path, a command, an address, a port, a version): between LEFT-TO-RIGHT ISOLATE (U+2066)
// and POP DIRECTIONAL ISOLATE (U+2069).
inline QString leftToRight(const QString& text) { return QChar(0x2066) + text + QChar(0x2069); }

// Text of either direction (a name someone chose, a reason from the system): between FIRST STRONG ISOLATE
// (U+2068), which takes the direction of its first letter, and U+2069.
inline QString ownDirection(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }

}  // namespace ui
