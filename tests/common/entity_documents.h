#pragma once
// Documents that declare an internal entity and refer to it many times: a few kilobytes that Qt's reader would
// expand into megabytes of text. No document of ours has a DTD, so every reader must refuse these before any tree.
#include <QByteArray>
#include <QFile>

#include <functional>

namespace testsupport {

// The declared entity's text: just under Qt's own limit on what one entity may expand to, as an attacker picks it.
inline constexpr int kEntityTextBytes = 4000;

// <root>...<field>&e;&e;...</field>...</root> with `references` references (4000 characters each once expanded);
// `before` and `after` go inside the root around the field.
inline QByteArray entityDocument(const QByteArray& root, const QByteArray& field, int references,
                                 const QByteArray& before = QByteArray(), const QByteArray& after = QByteArray()) {
  return "<!DOCTYPE " + root + " [<!ENTITY e \"" + QByteArray(kEntityTextBytes, 'x') + "\">]><" + root + ">" +
         before + "<" + field + ">" + QByteArray("&e;").repeated(references) + "</" + field + ">" + after + "</" +
         root + ">";
}

// <!DOCTYPE root [<!ENTITY % d "<!ENTITY a 'yyyy...'>">%d;%d;...]><root>...</root>: every parameter-entity
// reference in the internal subset stands for a declaration of 4000 characters, which Qt's reader reads and keeps
// before it reports the DTD at all. `body` goes inside the root.
inline QByteArray parameterEntityDocument(const QByteArray& root, int references, const QByteArray& body = QByteArray()) {
  return "<!DOCTYPE " + root + " [<!ENTITY % d \"<!ENTITY a '" + QByteArray(kEntityTextBytes, 'y') + "'>\">" +
         QByteArray("%d;").repeated(references) + "]><" + root + ">" + body + "</" + root + ">";
}

// This process's peak resident memory (VmHWM) in KiB; 0 when it cannot be read.
inline qint64 peakResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  }
  return 0;
}

// How far `work` raised this process's peak resident memory, in KiB: the peak is first brought down to what is
// resident now (Linux's clear_refs), so each call measures its own work. -1 when the peak cannot be reset.
inline qint64 peakGrowthKiB(const std::function<void()>& work) {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) return -1;
  clear.close();
  const qint64 before = peakResidentKiB();
  work();
  return peakResidentKiB() - before;
}

}  // namespace testsupport
