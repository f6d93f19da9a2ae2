#pragma once
// The command that opens the machine-wide settings, as the windows show it.
#include <QString>

namespace ui {

// Its hyphens are non-breaking, so a wrapped text never splits the command into two halves that each look like
// one (the terminal's own line is typed from the README or read off the window, not pasted from it).
inline QString adminSettingsCommand() { return QStringLiteral("sudo kelvane\u2011host \u2011config"); }

}  // namespace ui
