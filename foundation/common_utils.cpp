#include "foundation/common_utils.h"

#include <QtEndian>

QByteArray TCommonUtils::stringToUtf16ByteArray(const QString& text) {
  QByteArray out(text.size() * 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) qToLittleEndian<quint16>(text.at(i).unicode(), out.data() + 2 * i);
  return out;
}
