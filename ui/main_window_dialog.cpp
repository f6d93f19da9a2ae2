#include "ui/main_window_dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QVBoxLayout>

TMainWindowDialog::TMainWindowDialog(QWidget* parent) : QMainWindow(parent) {}

TMainWindowDialog::~TMainWindowDialog() {
  // The window is the dialog's child by now; the dialog goes once control is back in the event loop.
  if (fDialog) fDialog->deleteLater();
}

int TMainWindowDialog::showModal() {
  if (fDialog) return 0;
  QWidget* parent = parentWidget();
  Q_ASSERT(parent);
  if (!parent) return 0;
  // Centred on the parent; QRect's right and bottom are inclusive, as the centring expects.
  const QRect own = geometry();
  const QRect outer = parent->geometry();
  QRect placed = own;
  placed.moveLeft((outer.left() + outer.right()) / 2 - (own.right() - own.left()) / 2);
  placed.moveTop((outer.top() + outer.bottom()) / 2 - (own.bottom() - own.top()) / 2);

  fDialog = new QDialog(parent);
  fDialog->setWindowTitle(windowTitle());
  fDialog->setGeometry(placed);
  auto* layout = new QVBoxLayout(fDialog);
  layout->addWidget(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  fDialog->exec();
  return fResult;
}

void TMainWindowDialog::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  event->accept();
  if (fDialog) fDialog->done(fResult);
}
