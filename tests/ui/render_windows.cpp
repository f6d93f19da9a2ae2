// Renders the desktop interface's windows to PNG files for the documentation (scripts/screenshots.sh), on the
// offscreen platform: render_windows <folder>.
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "ui/text_message_dialog.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  if (!QDir().mkpath(folder)) return 1;

  auto* message = new TTextMessageDialog(QStringLiteral("The backup finished. Please restart the machine when you "
                                                        "leave tonight.\n\nThanks! <3 & see you tomorrow"),
                                         QStringLiteral("Alex (help desk)"));
  message->show();
  QApplication::processEvents();
  const bool saved = message->grab().save(folder + QStringLiteral("/text_message.png"));
  message->close();
  return saved ? 0 : 1;
}
