// Renders the desktop interface's windows to PNG files for the documentation (scripts/screenshots.sh), on the
// offscreen platform: render_windows <folder>.
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "ui/confirm_connection_dialog.h"
#include "ui/mac_system_permissions.h"
#include "ui/text_message_dialog.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  if (!QDir().mkpath(folder)) return 1;

  // Each window is shown, grabbed and closed in turn.
  const auto render = [&](QWidget* window, const QString& name) {
    window->show();
    QApplication::processEvents();
    const bool saved = window->grab().save(folder + QStringLiteral("/") + name);
    window->close();
    delete window;
    return saved;
  };

  auto* message = new TTextMessageDialog(QStringLiteral("The backup finished. Please restart the machine when you "
                                                        "leave tonight.\n\nThanks! <3 & see you tomorrow"),
                                         QStringLiteral("Alex (help desk)"));
  message->setAttribute(Qt::WA_DeleteOnClose, false);
  bool saved = render(message, QStringLiteral("text_message.png"));
  saved = render(new TConfirmConnectionDialog(10000, false), QStringLiteral("confirm_connection.png")) && saved;
  saved = render(new TfmMacSystemPermissions(), QStringLiteral("system_permissions.png")) && saved;
  return saved ? 0 : 1;
}
