#pragma once
// The windows of the documentation's pictures (docs/images/<name>.png) and the texts each shows, kept beside its
// picture as <name>.txt: what the renderer writes and the pictures' test checks. A new window adds one row to
// windowShots() in window_shots.cpp.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <functional>
#include <memory>

struct TShot {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  // The interface language it is drawn in (a code of the language table); English when null.
  const char* language = nullptr;
};

// The windows made while it lives speak `code`: our catalogue and the toolkit's are installed, and the
// application's layout follows the language (right to left for Arabic and Hebrew). Empty: nothing is installed,
// and the settings window speaks English as in its pictures.
class TShotLanguage {
 public:
  explicit TShotLanguage(const QString& code);
  ~TShotLanguage();
  TShotLanguage(const TShotLanguage&) = delete;
  TShotLanguage& operator=(const TShotLanguage&) = delete;
  // The language of the innermost one alive; English when none is.
  static QString current();

 private:
  QTranslator fApp, fToolkit;
  QString fPrevious;
};

// Every picture's window, in the order they are drawn.
const QList<TShot>& windowShots();

// The texts `window` shows, one per line, in the order of its widgets: its title, then the labels, buttons,
// group titles, fields, lists and trees that are visible. Texts that differ from one drawing to the next (the
// machine's name and addresses, times, fingerprints of certificates made for the picture) are given as "*".
QStringList visibleTexts(QWidget* window);

// The file the texts are kept in, beside the picture.
inline QString textsFileOf(const QString& folder, const QString& name) {
  return folder + QLatin1Char('/') + name + QStringLiteral(".txt");
}
