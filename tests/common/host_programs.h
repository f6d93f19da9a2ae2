#pragma once
// Where the programs the end-to-end tests run were built: a test target that runs them is handed their paths at
// compile time (kelvane_test_programs in tests/CMakeLists.txt). A test built without a path skips. Kept apart
// from test_support.h, which the support library itself compiles without the paths.
#include <QString>

namespace testsupport {

#ifdef KELVANE_HOST_EXE
inline constexpr bool kHaveHost = true;
inline const QString kHostExe = QStringLiteral(KELVANE_HOST_EXE);
#else
inline constexpr bool kHaveHost = false;
inline const QString kHostExe;
#endif

#ifdef SESSION_AGENT
inline constexpr bool kHaveSessionAgent = true;
inline const QString kSessionAgent = QStringLiteral(SESSION_AGENT);
#else
inline constexpr bool kHaveSessionAgent = false;
inline const QString kSessionAgent;
#endif

}  // namespace testsupport
