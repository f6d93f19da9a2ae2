#include "ui/button_label_style.h"

#include <QApplication>
#include <QIcon>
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
  // The toolkit draws an icon alone, and a text alone, where they belong: each is drawn so, side by side and
  // centred together, the icon where a right-to-left reader starts.
  QStyleOptionButton iconPart(*button), textPart(*button);
  iconPart.text.clear();
  textPart.icon = QIcon();
  int flags = Qt::TextShowMnemonic;
  if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget)) flags |= Qt::TextHideMnemonic;
  const QRect area = button->rect;
  const int textWidth = button->fontMetrics.boundingRect(area, flags, button->text).width();
  const int iconWidth = button->iconSize.width();
  const int left = area.x() + (area.width() - (iconWidth + kIconSpacing + textWidth)) / 2;
  textPart.rect = QRect(left, area.y(), textWidth, area.height());
  iconPart.rect = QRect(left + textWidth + kIconSpacing, area.y(), iconWidth, area.height());
  QProxyStyle::drawControl(element, &textPart, painter, widget);
  QProxyStyle::drawControl(element, &iconPart, painter, widget);
}

void installWindowStyle() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (dynamic_cast<TButtonLabelStyle*>(QApplication::style())) return;
  QApplication::setStyle(new TButtonLabelStyle(QApplication::style()->name()));
}

}  // namespace ui
