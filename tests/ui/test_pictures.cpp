// The README's pictures against the windows: each picture in docs/images has beside it the texts its window
// showed when it was drawn (scripts/screenshots.sh writes both). A window whose texts changed since makes its
// picture stale, and this test names it; no pixels are compared, so another machine's fonts do not matter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include "tests/ui/window_shots.h"

namespace {

const QString kImages = QStringLiteral(KELVANE_SOURCE_DIR "/docs/images");

QStringList keptTexts(const QString& name) {
  QFile file(textsFileOf(kImages, name));
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("<no ") + file.fileName() + QStringLiteral(">")};
  QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

TEST(Pictures, EachPictureShowsTheTextsItsWindowShowsNow) {
  for (const TShot& shot : windowShots()) {
    const QString name = QString::fromLatin1(shot.name);
    SCOPED_TRACE(name.toStdString());
    const TShotLanguage language(QString::fromLatin1(shot.language));
    EXPECT_TRUE(QFile::exists(kImages + QLatin1Char('/') + name + QStringLiteral(".png")));
    std::unique_ptr<QWidget> window = shot.make();
    window->show();
    QApplication::processEvents();
    const QStringList now = visibleTexts(window.get());
    EXPECT_EQ(keptTexts(name), now) << "docs/images/" << name.toStdString()
                                    << ".png is stale: render it again with scripts/screenshots.sh";
    window->close();
  }
}

TEST(Pictures, EveryPictureHasItsWindow) {
  QSet<QString> drawn;
  for (const TShot& shot : windowShots()) drawn << QString::fromLatin1(shot.name);
  for (const QString& file : QDir(kImages).entryList({QStringLiteral("*.png"), QStringLiteral("*.txt")}, QDir::Files)) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_TRUE(drawn.contains(file.section(QLatin1Char('.'), 0, 0))) << "no window draws it any more";
  }
}

}  // namespace
