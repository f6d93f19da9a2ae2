#pragma once
// The command channel as a viewer speaks it, built from the wire description alone (zlib, the viewer's own AES
// blocks and its own UTF-16 string lists), never from the host's classes.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace viewer {

class TScriptedViewer;

// Commands a viewer sends on the channel.
inline constexpr int kCommandEcho = 1;
inline constexpr int kCommandKeepAlive = 5;
inline constexpr int kCommandPowerControl = 12;
inline constexpr int kCommandTextMessage = 16;

// A plain zlib stream (RFC 1950) and its inflation; inflation fails on anything but one complete stream.
QByteArray zlibDeflate(const QByteArray& data);
bool zlibInflate(const QByteArray& stream, QByteArray& out);

// UTF-16LE with a byte-order mark, every line ended by CR LF.
QByteArray encodeStringList(const QStringList& lines);
// False without the byte-order mark or with an odd length.
bool decodeStringList(const QByteArray& bytes, QStringList& lines);

// The payload of a request: [int32 little-endian list length][list][data].
QByteArray commandPayload(const QStringList& strings, const QByteArray& data = QByteArray());
// The request block: the payload, deflated, in an encrypted block under `key`.
QByteArray commandBlock(const QByteArray& key, const QByteArray& payload);
// What goes on the wire: the block behind its big-endian length.
QByteArray commandRequest(const QByteArray& key, const QStringList& strings, const QByteArray& data = QByteArray());

// What the host wrote back.
struct TCommandReply {
  int keepAlives = 0;       // zeros before the final word
  bool finished = false;    // the final 1 arrived
  bool hasResult = false;   // a result block followed (else -1 did)
  QStringList strings;      // the result strings, the code last
  QByteArray data;          // the result data
  int badWord = 0;          // a word where none of the forms allows it
};

// Reads the reply after a request. False when the connection ended or a word or block did not fit the forms
// before the reply was complete; `reply` tells how far it went.
bool readCommandReply(TScriptedViewer& v, const QByteArray& key, TCommandReply& reply);

}  // namespace viewer
