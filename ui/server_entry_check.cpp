/*
 * Checks a server's name and address in a fixed order and returns the translated message of the
 * first rule broken, or an empty string.
 */
#include "ui/server_entry_check.h"

#include <QCoreApplication>

namespace serverentry {

QString nameProblem(const QString& name, int maxLength) {
  // Blankness is judged on the trimmed text but length on the whole text, so "   " is refused as
  // blank.
  if (name.trimmed().isEmpty())
    return QCoreApplication::translate("TServerEntryCheck", "Specify a name for the server.");
  if (name.size() > maxLength)
    return QCoreApplication::translate("TServerEntryCheck", "The name is too long: at most %1 characters.")
        .arg(maxLength);
  return QString();
}

QString addressProblem(const QString& address, int maxLength) {
  if (address.isEmpty()) return QCoreApplication::translate("TServerEntryCheck", "Specify the server address.");
  if (address.size() > maxLength)
    return QCoreApplication::translate("TServerEntryCheck", "The address is too long: at most %1 characters.")
        .arg(maxLength);
  // Spaces pass the empty and length checks, so "a b" fails only here.
  for (QChar c : address) {
    // Format characters (zero-width and direction marks) are invisible in the field but end up in the name.
    if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
      return QCoreApplication::translate("TServerEntryCheck",
                                         "The address must not contain blanks or control characters.");
  }
  return QString();
}

}  // namespace serverentry
