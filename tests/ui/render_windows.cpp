// Renders the desktop interface's windows to PNG files for the documentation (scripts/screenshots.sh):
// render_windows <folder> [name...]. Each window of windowShots() is built as a user would see it, shown and
// painted into <folder>/<name>.png, and the texts it shows are written beside it to <folder>/<name>.txt, which the
// pictures' test compares with the windows as they are now.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include "tests/ui/window_shots.h"
#include "ui/button_label_style.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::installWindowStyle();
  const QStringList args = QApplication::arguments().mid(1);
  const QString folder = args.isEmpty() ? QStringLiteral(".") : args.first();
  const QStringList only = args.mid(1);
  if (!QDir().mkpath(folder)) return 1;
  int failures = 0;
  for (const TShot& shot : windowShots()) {
    const QString name = QString::fromLatin1(shot.name);
    if (!only.isEmpty() && !only.contains(name)) continue;
    const TShotLanguage language(QString::fromLatin1(shot.language));
    std::unique_ptr<QWidget> window = shot.make();
    window->show();
    QApplication::processEvents();
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    QFile texts(textsFileOf(folder, name));
    if (window->grab().save(file) && texts.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        texts.write((visibleTexts(window.get()).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) > 0) {
      QTextStream(stdout) << file << "\n";
    } else {
      QTextStream(stderr) << "cannot save " << file << "\n";
      ++failures;
    }
    window->close();
  }
  return failures == 0 ? 0 : 1;
}
