// Renders the desktop interface's windows to PNG files for the documentation (scripts/screenshots.sh):
// render_windows <folder> [name...]. Each window of the table below is built as a user would see it, shown
// and painted into <folder>/<name>.png. A new window adds one row.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <functional>
#include <memory>

#include "ui/about_form.h"
#include "ui/confirm_connection_dialog.h"
#include "ui/lic_agreement.h"
#include "ui/mac_system_permissions.h"
#include "ui/text_message_dialog.h"

namespace {

struct TShot {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
};

const TShot kShots[] = {
    {"text_message",
     [] {
       auto window = std::make_unique<TTextMessageDialog>(
           QStringLiteral("The backup finished. Please restart the machine when you leave tonight.\n\nThanks! "
                          "<3 & see you tomorrow"),
           QStringLiteral("Alex (help desk)"));
       window->setAttribute(Qt::WA_DeleteOnClose, false);
       return std::unique_ptr<QWidget>(std::move(window));
     }},
    {"about_box", [] { return std::unique_ptr<QWidget>(std::make_unique<TAboutForm>()); }},
    {"license_agreement", [] { return std::unique_ptr<QWidget>(std::make_unique<TLicAgreement>()); }},
    {"confirm_connection",
     [] { return std::unique_ptr<QWidget>(std::make_unique<TConfirmConnectionDialog>(10000, false)); }},
    {"system_permissions", [] { return std::unique_ptr<QWidget>(std::make_unique<TfmMacSystemPermissions>()); }},
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments().mid(1);
  const QString folder = args.isEmpty() ? QStringLiteral(".") : args.first();
  const QStringList only = args.mid(1);
  if (!QDir().mkpath(folder)) return 1;
  int failures = 0;
  for (const TShot& shot : kShots) {
    const QString name = QString::fromLatin1(shot.name);
    if (!only.isEmpty() && !only.contains(name)) continue;
    std::unique_ptr<QWidget> window = shot.make();
    window->show();
    QApplication::processEvents();
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (window->grab().save(file)) {
      QTextStream(stdout) << file << "\n";
    } else {
      QTextStream(stderr) << "cannot save " << file << "\n";
      ++failures;
    }
    window->close();
  }
  return failures == 0 ? 0 : 1;
}
