// Looks at a message window another process shows on the X display in DISPLAY: window_probe <window id> <text>
// <sender> <folder>. It grabs that window, then opens a message window of its own with the given text and sender
// and compares the two text areas pixel by pixel, and the notes that a text was cut when its own shows one (both
// pictures are left in <folder>). A <text> of "@<file>" is that file's UTF-8 content, for texts longer than a
// command line carries. Exit status 0: the same picture; 1: different; 2: nothing to compare.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include <memory>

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
  // Another window of the desktop (the tray's panel, shown when a viewer logs on) may have come up over theirs
  // since: theirs is raised and given a moment to paint what was covered.
  std::unique_ptr<QWindow> foreign(QWindow::fromWinId(theirId));
  if (foreign) foreign->raise();
  for (QElapsedTimer settle; !settle.isValid() || settle.elapsed() < 500;) {
    if (!settle.isValid()) settle.start();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  // Theirs first: ours will be mapped at the same place and would hide it.
  const QImage theirs = screen->grabWindow(theirId).toImage().convertToFormat(QImage::Format_RGB32);
  if (theirs.isNull()) return 2;

  QString text = args.at(2);
  if (text.startsWith(QLatin1Char('@'))) {
    QFile file(text.mid(1));
    if (!file.open(QIODevice::ReadOnly)) return 2;
    text = QString::fromUtf8(file.readAll());
  }
  auto* own = new TTextMessageDialog(text, args.at(3));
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
  if (theirs.copy(area) != mine.copy(area)) return 1;
  const QLabel* cut = own->findChild<QLabel*>(QStringLiteral("lbCut"));
  if (cut && cut->isVisible()) {
    const QRect note(cut->mapTo(own, QPoint(0, 0)), cut->size());
    if (theirs.copy(note) != mine.copy(note)) return 1;
  }
  return 0;
}
