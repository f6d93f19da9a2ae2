/*
 * Implements the widget test kit. A timer-driven driver notices each new modal dialog and hands it
 * the next queued answer, or rejects it and reports a failure. The other helpers each wrap one
 * step with a matching undo: a URL handler records links and is removed on destruction,
 * environment variables are pointed into a temporary folder and put back, and translators are
 * installed and then removed in reverse order. Rendering, typing and glyph-order helpers drive
 * widgets through the same event paths a user would.
 */
#include "tests/ui/widget_test_kit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>

#include "foundation/global_const.h"
#include "foundation/language_manager.h"
#include "platform/system_info.h"

namespace uitest {

namespace {
// How often the driver looks for a new modal dialog; only latency, never a deadline.
constexpr int kPollMs = 5;
}  // namespace

TModalDriver::TModalDriver() {
  // The timer still fires inside a nested exec() loop, which is how a dialog blocking the test
  // gets answered.
  fPoll.setInterval(kPollMs);
  connect(&fPoll, &QTimer::timeout, this, &TModalDriver::poll);
  fPoll.start();
}

TModalDriver::~TModalDriver() = default;

TModalDriver& TModalDriver::then(Answer answer) {
  fAnswers << std::move(answer);
  return *this;
}

void TModalDriver::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return;
  // A dialog already handed an answer may stay open while that answer runs; without this check it
  // would be answered twice. Deleted dialogs leave null pointers here, which match no live dialog.
  for (const QPointer<QWidget>& handled : fHandled) {
    if (handled == modal) return;
  }
  fHandled << modal;
  fSeen << QString::fromLatin1(modal->metaObject()->className());
  QPointer<QWidget> target(modal);
  if (fAnswers.isEmpty()) {
    ADD_FAILURE() << "unexpected modal dialog " << modal->metaObject()->className() << " \""
                  << modal->windowTitle().toStdString() << "\"";
    // Deferred to the next event-loop pass; the QPointer skips a dialog deleted meanwhile. A
    // QDialog is rejected, so its exec() returns Rejected, while other widgets are only closed.
    QTimer::singleShot(0, this, [target] {
      if (auto* dialog = qobject_cast<QDialog*>(target.data())) dialog->reject();
      else if (target) target->close();
    });
    return;
  }
  // Answers are used first in, first out: the first then() answers the first dialog.
  Answer answer = fAnswers.takeFirst();
  // A single-shot of its own: an answer that opens a further modal dialog blocks only itself, not the poll.
  QTimer::singleShot(0, this, [target, answer] {
    if (target) answer(target.data());
  });
}

bool clickButton(QWidget* dialog, const QString& nameOrText) {
  if (!dialog) return false;
  // The object name is tried first. Otherwise the first child whose text matches with every '&'
  // removed wins, so "&Save" matches "Save".
  QAbstractButton* button = dialog->findChild<QAbstractButton*>(nameOrText);
  if (!button) {
    for (QAbstractButton* candidate : dialog->findChildren<QAbstractButton*>()) {
      if (candidate->text().remove(QLatin1Char('&')) == nameOrText) {
        button = candidate;
        break;
      }
    }
  }
  if (!button) return false;
  button->click();
  return true;
}

void closeWindow(QWidget* window) {
  if (window) window->close();
}

TRecordingUrlOpener::TRecordingUrlOpener() {
  // Qt calls the handler slot by name, so openUrl must stay a slot. The destructor unsets the same
  // four schemes.
  for (const char* scheme : {"http", "https", "mailto", "file"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

TRecordingUrlOpener::~TRecordingUrlOpener() {
  for (const char* scheme : {"http", "https", "mailto", "file"})
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TRecordingUrlOpener::openUrl(const QUrl& url) { fOpened << url; }

namespace {
const char* const kIsolated[] = {"KELVANE_SYSROOT", "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};
// A one-byte NUL cannot be a real environment value, so it marks a variable that was unset, unlike
// one set to an empty value.
const QByteArray kUnset("\0", 1);
}  // namespace

TTemporaryOptions::TTemporaryOptions() : fRoot(QDir::tempPath() + QStringLiteral("/kelvane-ui-XXXXXX")) {
  // If the folder could not be made, nothing is saved or changed, and the destructor restores
  // nothing.
  if (!fRoot.isValid()) return;
  for (const char* name : kIsolated)
    fSaved << qMakePair(QByteArray(name), qEnvironmentVariableIsSet(name) ? qgetenv(name) : kUnset);
  const QByteArray root = fRoot.path().toUtf8();
  qputenv("KELVANE_SYSROOT", root);
  qputenv("HOME", root + "/home/user");
  qputenv("XDG_DATA_HOME", root + "/home/user/.local/share");
  qputenv("XDG_CONFIG_HOME", root + "/home/user/.config");
  qputenv("XDG_CACHE_HOME", root + "/home/user/.cache");
}

TTemporaryOptions::~TTemporaryOptions() {
  for (const auto& [name, value] : fSaved) {
    if (value == kUnset) qunsetenv(name.constData());
    else qputenv(name.constData(), value);
  }
}

QString TTemporaryOptions::machineFolder() const {
  // Resolved at call time from the redirected variables, so the folder lands under root(); mkpath
  // creates it if missing.
  const QString folder = platform::machineOptionsDir(GlobalConst::AppNameHost);
  QDir().mkpath(folder);
  return folder;
}

QString TTemporaryOptions::userFolder() const {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  QDir().mkpath(folder);
  return folder;
}

QImage renderWindow(QWidget* window) {
  if (!window) return {};
  window->ensurePolished();
  if (!window->isVisible()) {
    // Lets show() lay out and paint with no visible window. A window that is already shown is left
    // as it is.
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
  }
  // Delivers pending layout and paint events so that grab() sees the finished window.
  QApplication::processEvents();
  return window->grab().toImage();
}

void typeInto(QLineEdit* field, const QString& text) {
  ASSERT_TRUE(field);
  field->setFocus();
  field->selectAll();
  if (text.isEmpty()) {
    // With all text selected, one Backspace clears the field.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
    return;
  }
  // Key code 0 with the whole text inserts it in one event, replacing the selection.
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(field, &press);
}

TLanguageInstalled::TLanguageInstalled(const QString& language) {
  // ok() is true only when both loads succeed, and the toolkit load is skipped if the host load
  // fails. Both translators are installed either way.
  fOk = fApp.load(TLanguageManager::qmResourcePath(QStringLiteral("host"), language)) &&
        TLanguageManager::loadQtBaseTranslator(fToolkit, language);
  QCoreApplication::installTranslator(&fApp);
  QCoreApplication::installTranslator(&fToolkit);
}

TLanguageInstalled::~TLanguageInstalled() {
  QCoreApplication::removeTranslator(&fToolkit);
  QCoreApplication::removeTranslator(&fApp);
}

QString drawnLeftToRight(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(direction);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QList<QPair<qreal, QChar>> drawn;
  for (int i = 0; i < text.size(); ++i) {
    if (text.at(i).category() == QChar::Other_Format) continue;  // marks such as isolates: nothing to see
    // The x position of the first glyph drawn for character i; a character with no glyph is
    // dropped.
    const QList<QGlyphRun> runs = layout.lineAt(0).glyphRuns(i, 1);
    if (runs.isEmpty() || runs.first().positions().isEmpty()) continue;
    drawn.append({runs.first().positions().first().x(), text.at(i)});
  }
  // A stable sort keeps characters that share an x in logical order. In a right-to-left line, "אב"
  // yields "בא".
  std::stable_sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QString out;
  for (const auto& [x, character] : drawn) out += character;
  return out;
}

}  // namespace uitest
