#pragma once
// The dialog that asks the console user something on the host's behalf (allow a viewer in, for instance). The
// thread that shows it lives with the desktop side; the host reaches it only through this interface and a
// factory that the desktop side registers. Until one is registered, a stand-in answers the way the dialog's
// count-down would: with the request's default answer.
#include <QByteArray>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

#include "foundation/xml_base.h"

// A dialog's request or answer: a few texts and numbers.
constexpr qint64 kMaxInteractDocumentBytes = qint64(1) << 20;

// Request and answer of one dialog ("interact_dialog_message").
class TInteractDialogMessage : public TMyXmlBase {
 public:
  // Request modes.
  static constexpr int kModeAskPermission = 1;
  // Answers of the ask-permission dialog in int_param_1.
  static constexpr int kAnswerAllow = 1;
  static constexpr int kAnswerRefuse = 2;

  TInteractDialogMessage();
  ~TInteractDialogMessage() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  int mode = 0;
  QString lang_file_name;
  QString string_param_1;
  QString string_param_2;
  int int_param_1 = 0;
  int int_param_2 = 0;
  int int_param_3 = 0;
  qint64 time_out = 0;
  QByteArray data;
};

// One dialog shown in the console user's session. The owner fills fRequest, presets fAnswer, starts the thread
// and waits for it; fAnswer then holds what the user (or the count-down) chose. Anything that keeps the dialog
// from being shown leaves fAnswer as preset.
class TInteractDialogThread : public QThread {
  Q_OBJECT

 public:
  using TFactory = std::function<TInteractDialogThread*(bool noAnswer)>;

  // How long a dialog's work process may take to start and then to open its socket: the viewer waits for the
  // person at the computer anyway, and a loaded machine can take many seconds to bring a work process up (a
  // shorter wait gave the preset answer without asking anybody). Withdrawing the question ends the wait at once.
  static constexpr int kWorkStartWaitMs = 60000;
  static constexpr int kWorkConnectWaitMs = 60000;

  TInteractDialogThread(bool noAnswer, QObject* parent);
  ~TInteractDialogThread() override;

  // The registered dialog, or the stand-in while none is registered.
  static std::unique_ptr<TInteractDialogThread> create(bool noAnswer);
  // Registered once at start-up by the side that can show dialogs; an empty function restores the stand-in.
  static void setFactory(TFactory factory);

  TInteractDialogMessage fRequest;
  TInteractDialogMessage fAnswer;
  const bool fNoAnswer;
  // Empty once the dialog's own answer came back (the person's, or its count-down's); otherwise why nobody could
  // be asked, and fAnswer is as preset. Read after the thread has ended.
  QString fNotAsked = QStringLiteral("the dialog was not shown");

 protected:
  // The stand-in: nobody can be asked, so the default decides as a count-down would. An ask-permission request is
  // answered with its default answer and a count-down mark; fNotAsked says no dialog can be shown.
  void run() override;
};
