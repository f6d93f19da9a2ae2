#pragma once
// Program-wide constants and the process-wide random generator, defined once and reached by name.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <mutex>
#include <random>

namespace GlobalConst {

// The program's version number: the "version" attribute of every XML record, the first word of every
// encrypted block and message envelope, the TLS transport's version word and the single-instance marker.
inline constexpr int32_t VersionNumber = 70884;

inline const QString VersionText = QStringLiteral("2.0.1.0");
inline const QString sTrue = QStringLiteral("true");
inline const QString sFalse = QStringLiteral("false");
inline const QString LogDir = QStringLiteral("log");
inline const QString BundleId = QStringLiteral("com.kelvane.host");
inline const QString ProductName = QStringLiteral("Kelvane");
inline const QString VerAbbr = QStringLiteral("ZOQ");
inline const QString IdServerAddress = QStringLiteral("id.kelvane.net");
inline const QString AppNameHost = QStringLiteral("Kelvane Host");
inline const QString EulaResPath = QStringLiteral(":/other/other/eula_zoq.txt");

// Sent encrypted with the session key to prove a new connection belongs to a session; both ends must agree.
inline const QString R_AUTH_TEST_PHRASE = QStringLiteral("KelvaneProof1");

// The built-in 32-byte key that protects secrets in options files. Assembled at start rather than stored as
// one literal; a root-only key file may replace it (see TMyEncryption).
extern const QByteArray SimpleCryptKey;

}  // namespace GlobalConst

// The generator behind the key registry's handles; every draw holds rngMutex.
struct TRandomGenerator {
  static std::mt19937 rng;
  static std::mutex rngMutex;
  // One locked draw.
  static uint32_t next();
};
