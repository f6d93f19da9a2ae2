#pragma once
// Text another party sent (a viewer, a server, another local process), as it goes into a log line or onto the
// screen. A peer can send megabytes where a name is expected; each such line would grow the log by as much, and a
// window title of that size is one X request over the server's maximum, which ends the whole process.
#include <QString>

// Characters of a peer's text a log line carries: enough for any real name, address or reason.
inline constexpr qsizetype kMaxPeerTextInLog = 200;

// `text` itself when it has at most kMaxPeerTextInLog characters; otherwise its first characters (a pair of
// surrogates is never split) followed by "... [cut, <n> characters]" with its whole length.
QString peerTextForLog(const QString& text);

// Characters of a peer's text a window title, label or other X property shows: far more than any real name,
// and far below the X server's request size at four bytes a character.
inline constexpr qsizetype kMaxPeerTextShown = 300;

// `text` itself when it has at most kMaxPeerTextShown characters; otherwise its first characters (a pair of
// surrogates is never split) followed by an ellipsis.
QString peerTextForDisplay(const QString& text);

// `text` with every control character (C0, DEL, C1) replaced by '?': text another account controls (a process
// name, a file name) as it is printed to a terminal, where such a character could clear the screen or hide lines.
QString textForTerminal(const QString& text);
