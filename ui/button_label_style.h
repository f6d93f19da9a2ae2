#pragma once
// The application style of every process that shows windows: the platform's style, with the label of a push
// button that has both an icon and a text drawn centred in a right-to-left window too. The toolkit (Qt 6.4)
// right-aligns such a text beside the icon and then mirrors that alignment once more for the right-to-left
// painter, so the text lands against the button's left edge and is clipped there (Arabic's Cancel lost its
// first letter; Hebrew's OK and Cancel touched the frame).
#include <QProxyStyle>

namespace ui {

class TButtonLabelStyle : public QProxyStyle {
 public:
  // Wraps a new instance of the style named `key` (the application's own).
  explicit TButtonLabelStyle(const QString& key);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

  // The space between a button's icon and its text, as the toolkit leaves it.
  static constexpr int kIconSpacing = 4;
};

// Gives the running application the style above, wrapping the style it has now. Once per process, after the
// application is made.
void installWindowStyle();

}  // namespace ui
