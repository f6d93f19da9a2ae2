#pragma once
// The command that opens the machine-wide settings, as the windows show it.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>

namespace ui {

// `word` as one word of a shell command line: as it is when it holds only characters a shell takes as they are,
// else between single quotes.
inline QString shellWord(const QString& word) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
  if (plain.match(word).hasMatch()) return word;
  QString quoted = word;
  quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// This very program with -config, run as root through su, which asks for root's password (a fresh Debian has no
// sudo, and the build is on no PATH). Plain characters only, so the command copied from a window runs as it is.
inline QString adminSettingsCommand(const QString& program = QCoreApplication::applicationFilePath()) {
  return QStringLiteral("su -c ") + shellWord(shellWord(program) + QStringLiteral(" -config"));
}

}  // namespace ui
