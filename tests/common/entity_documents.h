#pragma once
// Documents that declare an internal entity and refer to it many times: a few kilobytes that Qt's reader would
// expand into megabytes of text. No document of ours has a DTD, so every reader must refuse these before any tree.
#include <QByteArray>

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

}  // namespace testsupport
