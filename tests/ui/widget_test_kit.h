#pragma once
// The desktop-interface test kit: what a widget test needs to drive windows offscreen without a person at the
// screen. Modal dialogs are answered by a driver, links are recorded instead of opened, options live in a
// temporary folder, and a window can be rendered to an image.
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <functional>

class QWidget;
class QAbstractButton;
class QLineEdit;

namespace uitest {

// Answers the modal dialogs that the code under test opens with exec(), in the order they appear. Each answer
// runs from the event loop (never inside the poll), so an answer may itself open a further modal dialog, whose
// answer is the next in the queue. A modal dialog with no answer left is rejected and reported as a failure.
class TModalDriver : public QObject {
  Q_OBJECT
 public:
  using Answer = std::function<void(QWidget* dialog)>;

  TModalDriver();
  ~TModalDriver() override;

  // Queues the answer for the next modal dialog.
  TModalDriver& then(Answer answer);
  // The class names of the dialogs answered so far, in order.
  const QStringList& seen() const { return fSeen; }
  // True when every queued answer has been used.
  bool done() const { return fAnswers.isEmpty(); }

 private:
  void poll();

  QTimer fPoll;
  QList<Answer> fAnswers;
  QList<QPointer<QWidget>> fHandled;
  QStringList fSeen;
};

// Clicks the button with that object name (or, when none has it, the button whose text without "&" is `text`).
bool clickButton(QWidget* dialog, const QString& nameOrText);
// Closes a dialog as its close box would (a close event; a QDialog is rejected).
void closeWindow(QWidget* window);

// Takes the http, https, mailto and file links that the code opens through QDesktopServices and records them.
class TRecordingUrlOpener : public QObject {
  Q_OBJECT
 public:
  TRecordingUrlOpener();
  ~TRecordingUrlOpener() override;
  const QList<QUrl>& opened() const { return fOpened; }

 public slots:
  void openUrl(const QUrl& url);

 private:
  QList<QUrl> fOpened;
};

// A fresh sysroot for one test: KELVANE_SYSROOT, HOME and the XDG folders point into a temporary folder for the
// object's life, so machine-wide and per-user options files start empty; the previous values come back after.
class TTemporaryOptions {
 public:
  TTemporaryOptions();
  ~TTemporaryOptions();
  bool isValid() const { return fRoot.isValid(); }
  QString root() const { return fRoot.path(); }
  // The machine-wide options folder of the host (the daemon's), made if missing.
  QString machineFolder() const;
  // The user's application-local options folder (the agent's and the tray's), made if missing.
  QString userFolder() const;

 private:
  QTemporaryDir fRoot;
  QList<QPair<QByteArray, QByteArray>> fSaved;  // variable, previous value ("\0" marks unset)
};

// Lays out, polishes and paints a top-level window without showing it on a screen; returns the image.
QImage renderWindow(QWidget* window);

// Types `text` into `field` as a user would: select all, then one key event carrying the whole text (so characters
// outside the basic plane arrive whole, and the field's edited signal and modified flag behave as at the keyboard);
// an empty text is one Backspace.
void typeInto(QLineEdit* field, const QString& text);

// The host's and the toolkit's translations of `language` installed for as long as it lives (the windows made
// meanwhile speak it, and a right-to-left one turns the application's direction).
class TLanguageInstalled {
 public:
  explicit TLanguageInstalled(const QString& language);
  ~TLanguageInstalled();
  TLanguageInstalled(const TLanguageInstalled&) = delete;
  TLanguageInstalled& operator=(const TLanguageInstalled&) = delete;
  bool ok() const { return fOk; }

 private:
  QTranslator fApp;
  QTranslator fToolkit;
  bool fOk = false;
};

// The characters of `text` in the order a line of `direction` draws them from left to right (as an item delegate
// or a title bar lays the text out); characters that draw nothing are left out.
QString drawnLeftToRight(const QString& text, const QFont& font, Qt::LayoutDirection direction);

}  // namespace uitest
