// A window that records the input it receives, for the end-to-end input tests: it covers the screen, takes
// the keyboard focus and prints one line per event on standard output ("ready", "press <button> <x> <y>",
// "release <button> <x> <y>", "text <hex of the UTF-8 text>", "wheel <angle>").
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <cstdio>

namespace {

void say(const QString& line) {
  std::fputs((line + "\n").toUtf8().constData(), stdout);
  std::fflush(stdout);
}

class TProbe : public QWidget {
 protected:
  void mousePressEvent(QMouseEvent* e) override {
    say(QStringLiteral("press %1 %2 %3").arg(int(e->button())).arg(e->globalPosition().x()).arg(e->globalPosition().y()));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    say(QStringLiteral("release %1 %2 %3").arg(int(e->button())).arg(e->globalPosition().x()).arg(e->globalPosition().y()));
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!e->text().isEmpty()) say(QStringLiteral("text ") + QString::fromLatin1(e->text().toUtf8().toHex()));
  }
  void wheelEvent(QWheelEvent* e) override { say(QStringLiteral("wheel %1").arg(e->angleDelta().y())); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TProbe probe;
  probe.setGeometry(QGuiApplication::primaryScreen()->geometry());
  probe.show();
  probe.activateWindow();
  probe.setFocus();
  QTimer::singleShot(300, [&probe] {
    probe.activateWindow();
    say(QStringLiteral("ready"));
  });
  return app.exec();
}
