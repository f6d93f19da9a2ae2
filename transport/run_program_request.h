#pragma once
// The bytes of a run-program request to a per-user session agent and of the agent's status answers. Both sides
// use these, so the client and the agent cannot drift apart; nothing here touches a socket.
//
// Request, integers big-endian: [int32 150][int32 L][L bytes: a message record in XML form, code 150, program
// in string_param, encoded arguments in string_param_2]. Then the client repeats a poll word 0 and the agent
// answers [int32 0] while the program runs, or [int32 non-zero][int32 exit code][int32 exit status, 0 = normal].
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace runprogram {

inline constexpr qint32 kRequestKind = 150;
inline constexpr qint32 kPollWord = 0;
inline constexpr qint32 kStatusRunning = 0;
inline constexpr qint32 kStatusEnded = 1;
inline constexpr qint32 kExitStatusNormal = 0;
inline constexpr qint32 kExitStatusCrashed = 1;

// A program path and a dozen arguments take a few KiB; anything far larger is not a request of ours.
inline constexpr qint64 kMaxRecordBytes = 256 * 1024;

// Each argument as UTF-8, joined with the byte 0x1F, the whole in base64 (standard alphabet, padded).
QString encodeArguments(const QList<QString>& arguments);
// The reverse; empty text gives no arguments; text that is not base64 gives nothing.
std::optional<QList<QString>> decodeArguments(const QString& text);

// The message record (XML form) carried by the request.
QByteArray requestRecord(const QString& program, const QList<QString>& arguments);
// The whole request: kind, length and record.
QByteArray requestBytes(const QString& program, const QList<QString>& arguments);

// Agent side: the request read from the front of a buffer that may hold it only in part.
struct TRequest {
  QString program;
  QList<QString> arguments;
};
enum class TReadResult { NeedMore, Ready, Bad };
// On Ready the request's bytes are taken off the front of `buffer`; on NeedMore and Bad it is left alone.
// `why` tells a Bad request's fault for the log.
TReadResult takeRequest(QByteArray& buffer, TRequest& request, QString* why = nullptr);

// The agent's answer to one poll.
QByteArray runningReply();
QByteArray endedReply(qint32 exitCode, qint32 exitStatus);

}  // namespace runprogram
