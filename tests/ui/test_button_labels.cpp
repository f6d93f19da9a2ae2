// Every push button of every window shows its whole text in every interface language: the button is wide enough
// for its label (icon and text) with a margin, and the style draws the label inside it with that margin on both
// sides, right-to-left windows included. The X11 platform gives a button box's buttons icons (the offscreen one
// does not), so those get one here as they would there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "foundation/language_manager.h"
#include "tests/ui/window_shots.h"
#include "ui/button_label_style.h"

namespace {

// Room a label keeps from the button's edge on each side: less and it touches the frame or is clipped.
constexpr int kMarginPx = 3;

// The columns, in the button's coordinates, that the label's drawing marks: {first, last}, or {-1, -1}.
QPair<int, int> inkedColumns(QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  option.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
  if (button->menu()) option.features |= QStyleOptionButton::HasMenu;
  option.rect = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setLayoutDirection(button->layoutDirection());
    painter.setFont(button->font());
    button->style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, button);
  }
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (qAlpha(image.pixel(x, y)) == 0) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return {first, last};
}

// The icon the X11 platform puts on a button box's buttons.
void giveBoxButtonsIcons(QWidget* window) {
  for (QDialogButtonBox* box : window->findChildren<QDialogButtonBox*>()) {
    for (QAbstractButton* button : box->buttons()) {
      if (button->icon().isNull())
        button->setIcon(window->style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, button));
    }
  }
}

TEST(ButtonLabels, EveryButtonShowsItsWholeTextInEveryLanguage) {
  ASSERT_NE(dynamic_cast<ui::TButtonLabelStyle*>(QApplication::style()), nullptr) << "the program's style";
  for (const TLanguageInfo& language : TLanguageManager::availableLanguages()) {
    SCOPED_TRACE(language.code.toStdString());
    const TShotLanguage speaking(language.code);
    const bool rightToLeft = language.code == QLatin1String("ar") || language.code == QLatin1String("he");
    ASSERT_EQ(QApplication::isRightToLeft(), rightToLeft);
    int checked = 0;
    for (const TShot& shot : windowShots()) {
      SCOPED_TRACE(shot.name);
      std::unique_ptr<QWidget> window = shot.make();
      giveBoxButtonsIcons(window.get());
      window->show();
      QApplication::processEvents();
      for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(window.get()) || button->text().isEmpty()) continue;
        SCOPED_TRACE(button->text().toStdString());
        ++checked;
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(text) + iconWidth + 2 * kMarginPx);
        const auto [first, last] = inkedColumns(button);
        ASSERT_GE(first, 0) << "nothing drawn";
        EXPECT_GE(first, kMarginPx) << "width " << button->width();
        EXPECT_LE(last, button->width() - 1 - kMarginPx) << "width " << button->width();
      }
      window->close();
    }
    EXPECT_GT(checked, 0);
  }
}

}  // namespace
