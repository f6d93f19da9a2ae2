// Looks at a message window another process shows on the X display in DISPLAY: window_probe <window id> <text>
// <sender> <folder>. It grabs that window, then opens a message window of its own with the given text and sender
// and compares the two text areas pixel by pixel (both pictures are left in <folder>). Exit status 0: the same
// picture; 1: different; 2: nothing to compare.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include "ui/button_label_style.h"
#include "ui/text_message_dialog.h"

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  ui::installWindowStyle();  // as the program draws its windows
  const QStringList args = QApplication::arguments();
  bool ok = false;
  const WId theirId = WId(args.at(1).toULongLong(&ok, 0));
  if (!ok) return 2;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 2;
  // Theirs first: ours will be mapped at the same place and would hide it.
  const QImage theirs = screen->grabWindow(theirId).toImage().convertToFormat(QImage::Format_RGB32);
  if (theirs.isNull()) return 2;

  auto* own = new TTextMessageDialog(args.at(2), args.at(3));
  own->show();
  QElapsedTimer timer;
  timer.start();
  while (!(own->windowHandle() && own->windowHandle()->isExposed()) && timer.elapsed() < 20000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  // A few more turns for the first paint to reach the server.
  for (QElapsedTimer settle; !settle.isValid() || settle.elapsed() < 500;) {
    if (!settle.isValid()) settle.start();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  const QImage mine = screen->grabWindow(own->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QWidget* viewport = own->findChild<QPlainTextEdit*>(QStringLiteral("meText"))->viewport();
  const QRect area(viewport->mapTo(own, QPoint(0, 0)), viewport->size());
  theirs.save(args.at(4) + QStringLiteral("/theirs.png"));
  mine.save(args.at(4) + QStringLiteral("/mine.png"));
  if (mine.isNull() || theirs.size() != mine.size()) return 1;
  return theirs.copy(area) == mine.copy(area) ? 0 : 1;
}
