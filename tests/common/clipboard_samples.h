#pragma once
// Clipboard contents that no encoding shrinks to nothing, and the X clipboard through xclip, shared by the large
// clipboard test and the benchmark's clipboard mode.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

// Text of `length` characters that is not one repeated block of a power of two.
inline QString bigText(qsizetype length, int seed) {
  QString text;
  text.reserve(length);
  const QString words = QStringLiteral("kelvane clipboard %1 line of text\n").arg(seed);
  qsizetype line = 0;
  while (text.size() < length) text += words + QString::number(line++) + QLatin1Char(' ');
  text.truncate(length);
  return text;
}

// A full-screen picture that no codec shrinks to nothing: a gradient with noise in every pixel.
inline QImage bigImage(int seed) {
  QImage image(1920, 1080, QImage::Format_RGB32);
  quint32 state = 2654435761u * quint32(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      row[x] = qRgb((x / 8 + int(state >> 29)) & 0xff, (y / 5 + int((state >> 26) & 7)) & 0xff, int(state >> 24));
    }
  }
  return image;
}

inline QByteArray encodeImage(const QImage& image, const char* format) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return out;
}

// Whether `bytes` hold `expected` in the image format `format`, pixel for pixel.
inline bool sameImage(const QByteArray& bytes, const char* format, const QImage& expected) {
  const QImage image = QImage::fromData(bytes, format);
  return !image.isNull() && image.convertToFormat(QImage::Format_RGB32) == expected;
}

// The X clipboard through xclip on `display`: set (xclip keeps serving it in the background until the next
// owner; the bytes go through a file in `folder`) or read.
class TXclip {
 public:
  TXclip(QString display, QString folder) : fDisplay(std::move(display)), fFolder(std::move(folder)) {}
  ~TXclip() {
    for (QProcess* p : {&fIn, &fOut}) stop(*p);
  }
  void set(const QStringList& arguments, const QByteArray& in) {
    stop(fIn);
    const QString file = fFolder + QStringLiteral("/clip.in");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(in) != in.size()) return;
    out.close();
    fIn.setProcessEnvironment(environment());
    fIn.start(QStringLiteral("xclip"),
              QStringList{"-selection", "clipboard", "-quiet", "-in"} + arguments + QStringList{file});
    fIn.waitForStarted();
  }
  QByteArray get(const QStringList& arguments, int waitMs) {
    stop(fOut);
    fOut.setProcessEnvironment(environment());
    fOut.start(QStringLiteral("xclip"), QStringList{"-selection", "clipboard", "-out"} + arguments);
    fOut.waitForFinished(waitMs);
    return fOut.readAllStandardOutput();
  }

 private:
  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", fDisplay);
    return env;
  }
  static void stop(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.kill();
    p.waitForFinished();
  }
  QString fDisplay;
  QString fFolder;
  QProcess fIn;
  QProcess fOut;
};

}  // namespace testsupport
