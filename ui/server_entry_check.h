#pragma once
// The rules a server's name and address typed in the server editors must meet. Each returns the message of the
// first rule the text breaks, or empty when it passes.
#include <QString>

namespace serverentry {

// A name: not blank, at most `maxLength` characters.
QString nameProblem(const QString& name, int maxLength);
// A host name or address: not empty, at most `maxLength` characters, no blanks or control characters anywhere
// (a resolver would never find such a host).
QString addressProblem(const QString& address, int maxLength);

}  // namespace serverentry
