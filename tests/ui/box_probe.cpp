// Looks at a message box another process shows on the X display in DISPLAY: box_probe <window id> <language>
// <title> <text> <ltr|rtl> <folder>. It grabs that window, then shows a critical box of its own with the title, the
// text and an OK button in the toolkit's catalogue of <language>, laid out in the given direction, and compares the
// two pictures pixel by pixel (both are left in <folder>). Exit status 0: the same picture; 1: different; 2: nothing
// to compare.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>
#include <QWindow>

#include <memory>

#include "foundation/language_manager.h"
#include "ui/button_label_style.h"

namespace {

// Turns of the event loop for a window's paint to reach the server.
void settle() {
  for (QElapsedTimer settle; !settle.isValid() || settle.elapsed() < 500;) {
    if (!settle.isValid()) settle.start();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) return 2;
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  ui::installWindowStyle();  // as the program draws its windows
  const QStringList args = QApplication::arguments();
  bool ok = false;
  const WId theirId = WId(args.at(1).toULongLong(&ok, 0));
  if (!ok) return 2;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 2;
  std::unique_ptr<QWindow> foreign(QWindow::fromWinId(theirId));
  if (foreign) foreign->raise();
  settle();
  // Theirs first: ours will be mapped at the same place and would hide it.
  const QImage theirs = screen->grabWindow(theirId).toImage().convertToFormat(QImage::Format_RGB32);
  if (theirs.isNull()) return 2;

  QTranslator toolkit;
  if (TLanguageManager::loadQtBaseTranslator(toolkit, args.at(2))) QApplication::installTranslator(&toolkit);
  // Set after the catalogue, whose own direction would otherwise win.
  QApplication::setLayoutDirection(args.at(5) == QLatin1String("rtl") ? Qt::RightToLeft : Qt::LeftToRight);
  QMessageBox own(QMessageBox::Critical, args.at(3), args.at(4), QMessageBox::Ok);
  own.show();
  QElapsedTimer timer;
  timer.start();
  while (!(own.windowHandle() && own.windowHandle()->isExposed()) && timer.elapsed() < 20000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  settle();
  const QImage mine = screen->grabWindow(own.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  theirs.save(args.at(6) + QStringLiteral("/theirs.png"));
  mine.save(args.at(6) + QStringLiteral("/mine.png"));
  return !mine.isNull() && theirs == mine ? 0 : 1;
}
