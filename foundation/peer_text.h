#pragma once
// Text another party sent (a viewer, a server, another local process), as it goes into a log line. A peer can
// send megabytes where a name is expected; each such line would grow the log by as much.
#include <QString>

// Characters of a peer's text a log line carries: enough for any real name, address or reason.
inline constexpr qsizetype kMaxPeerTextInLog = 200;

// `text` itself when it has at most kMaxPeerTextInLog characters; otherwise its first characters (a pair of
// surrogates is never split) followed by "... [cut, <n> characters]" with its whole length.
QString peerTextForLog(const QString& text);
