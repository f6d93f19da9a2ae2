#include "ui/button_label_style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>

namespace ui {

TButtonLabelStyle::TButtonLabelStyle(const QString& key) : QProxyStyle(key) {}

void TButtonLabelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  // Left to right, without an icon or with a menu arrow the toolkit's own drawing is right.
  if (element != CE_PushButtonLabel || !button || button->direction != Qt::RightToLeft || button->icon.isNull() ||
      button->text.isEmpty() || (button->features & QStyleOptionButton::HasMenu)) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  const bool enabled = button->state & State_Enabled;
  QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
  if (enabled && (button->state & State_HasFocus)) mode = QIcon::Active;
  const QPixmap pixmap = button->icon.pixmap(button->iconSize, painter->device()->devicePixelRatio(), mode);
  const QSize iconSize = pixmap.deviceIndependentSize().toSize();

  int flags = Qt::AlignVCenter | Qt::AlignHCenter | Qt::TextShowMnemonic;
  if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget)) flags |= Qt::TextHideMnemonic;
  const QRect area = button->rect;
  const int textWidth = button->fontMetrics.boundingRect(area, flags, button->text).width();
  // Icon and text side by side, centred together; the icon stands where a right-to-left reader starts.
  const int labelWidth = iconSize.width() + kIconSpacing + textWidth;
  const int left = area.x() + (area.width() - labelWidth) / 2;
  const QRect textRect(left, area.y(), textWidth, area.height());
  const QRect iconRect(left + textWidth + kIconSpacing, area.y() + (area.height() - iconSize.height()) / 2,
                       iconSize.width(), iconSize.height());
  painter->drawPixmap(iconRect, pixmap);
  // The rectangle is as wide as the text: centred, nothing is left for a mirrored alignment to move.
  proxy()->drawItemText(painter, textRect, flags, button->palette, enabled, button->text, QPalette::ButtonText);
}

void installWindowStyle() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (dynamic_cast<TButtonLabelStyle*>(QApplication::style())) return;
  QApplication::setStyle(new TButtonLabelStyle(QApplication::style()->name()));
}

}  // namespace ui
