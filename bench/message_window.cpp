// message_window: how long a text-message window takes to show a text of one line, from its construction to its
// first complete picture (QWidget::grab lays out and paints what the window shows), on the offscreen platform.
//   - "window": the host's message window (TTextMessageDialog), at every length up to a few million characters.
//   - "whole line": the same form with the whole text put into its text area, as a window without a cut would;
//     only up to the length where that still ends in seconds.
// Each figure is the best of its rounds (load from other work only slows a round down).
// Usage: message_window [--rounds N]
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "ui/text_message_dialog.h"

namespace {

// One line with no place to break it, the worst case for laying out a line.
QString oneLine(qsizetype chars) {
  const QString word = QStringLiteral("abcdefghij");
  QString line = word.repeated(chars / word.size());
  return line + QString(chars - line.size(), QLatin1Char('x'));
}

// Milliseconds from nothing to the window's first full picture; the best of `rounds`.
double bestMs(int rounds, const std::function<QWidget*()>& make) {
  double best = 1e300;
  for (int i = 0; i < rounds; ++i) {
    QElapsedTimer timer;
    timer.start();
    QWidget* window = make();
    window->show();
    window->grab();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    best = std::min(best, ms);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return best;
}

// The message window's form as it was before the cut: a dialog of the same size, the whole text in a read-only
// plain-text area.
QWidget* wholeLineWindow(const QString& text) {
  auto* dialog = new QDialog;
  dialog->resize(420, 260);
  auto* layout = new QVBoxLayout(dialog);
  auto* area = new QPlainTextEdit(dialog);
  area->setReadOnly(true);
  layout->addWidget(area);
  area->setPlainText(text);
  return dialog;
}

// The machine's load as /proc/loadavg gives it: a figure counts only from a quiet machine.
std::string loadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string line;
  std::getline(file, line);
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 3;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  const qsizetype windowLengths[] = {1000, 20000, 50000, 200000, 1500000, 5000000};
  // Past this the whole line takes minutes per round.
  const qsizetype wholeLengths[] = {1000, 20000, 50000, 200000};
  std::printf("load average at the start: %s\n", loadAverage().c_str());
  std::printf("| characters on one line | window ms | whole line ms | whole / window |\n|---|---|---|---|\n");
  for (qsizetype length : windowLengths) {
    const QString text = oneLine(length);
    const double window = bestMs(rounds, [&] { return new TTextMessageDialog(text, QStringLiteral("Bench")); });
    const bool measureWhole = std::find(std::begin(wholeLengths), std::end(wholeLengths), length) != std::end(wholeLengths);
    if (measureWhole) {
      const double whole = bestMs(rounds, [&] { return wholeLineWindow(text); });
      std::printf("| %lld | %.1f | %.1f | %.1f |\n", static_cast<long long>(length), window, whole, whole / window);
    } else {
      std::printf("| %lld | %.1f | not run (minutes) | - |\n", static_cast<long long>(length), window);
    }
    std::fflush(stdout);
  }
  std::printf("load average at the end: %s\n", loadAverage().c_str());
  return 0;
}
