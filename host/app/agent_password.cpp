// kelvane-agent-password <options file>: prints the password the per-user agent generated for itself, so the
// person who started the agent from a terminal (scripts/run.sh) can give it to a viewer. Only the options file's
// owner can read it; nothing is printed when it holds no generated password.
#include <QCoreApplication>
#include <QTextStream>

#include <openssl/ssl.h>

#include "foundation/encryption.h"
#include "host/host_opt.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 2) {
    QTextStream(stderr) << "usage: kelvane-agent-password <options file>\n";
    return 2;
  }
  OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
  TMyEncryption::initSimpleEncryption(TMyEncryption::loadSimpleEncryptionKey());
  THostOpt options(arguments.at(1));
  if (!options.load()) return 1;
  const QString password = options.security.agentPwd();
  if (password.isEmpty()) return 1;
  QTextStream(stdout) << password << "\n";
  return 0;
}
