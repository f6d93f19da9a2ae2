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

// What a window shows in place of a line break, control character or direction mark a peer sent.
inline constexpr char16_t kReplacedPeerCharacter = 0xFFFD;

// Marks that reorder the text around them (embeddings, overrides, isolates, directional marks): in a peer's text
// they could make the rest of a row, title or sentence read backwards.
bool isBidiControl(QChar c);

// A peer's text as one line of a window (a row, title, label or tooltip): cut as peerTextForDisplay, then every
// line break, other control character and direction mark replaced by kReplacedPeerCharacter, so no line of it is
// dropped by an elision and nothing it holds reorders or hides what stands beside it. Shown as plain text only.
QString peerTextForWindow(const QString& text);

// The same for a text of several lines (a message's body): line feeds and tabs stay, nothing is cut here.
QString peerLinesForWindow(const QString& text);

// `text` with every control character (C0, DEL, C1) replaced by '?': text another account controls (a process
// name, a file name) as it is printed to a terminal, where such a character could clear the screen or hide lines.
QString textForTerminal(const QString& text);
