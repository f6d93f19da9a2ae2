#include "host/host_cmd_processor_thread.h"

#include <QtEndian>

#include <memory>
#include <optional>
#include <utility>

#include "foundation/common_utils.h"
#include "foundation/compression.h"
#include "foundation/encryption.h"
#include "foundation/peer_text.h"
#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/peer_limits.h"
#include "host/power_control.h"
#include "host/text_message.h"
#include "host/user_access.h"
#include "transport/io_handler.h"
#include "transport/tcp_socket.h"

namespace {

constexpr bool kBigEndian = true;

void logTech(const QString& line) { TSimpleLogTech::log(line.toStdString()); }
void logUser(const QString& line) { TSimpleLogUser::log(line.toStdString()); }

// A parameter read as a decimal int32; 0 when it is not one.
int decimalOrZero(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? value : 0;
}

// The power action the viewer named: only plain decimal digits (at most kMaxActionDigits of them, a leading '-'
// allowed) count; anything else is not an action at all, so it can never fall back to 0, which restarts.
std::optional<int> actionNumber(const QString& text) {
  // An int32 has at most 10 digits; longer text cannot be one.
  constexpr qsizetype kMaxActionDigits = 10;
  const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
  const qsizetype digits = text.size() - start;
  if (digits <= 0 || digits > kMaxActionDigits) return std::nullopt;
  for (qsizetype i = start; i < text.size(); ++i) {
    if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9')) return std::nullopt;
  }
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

struct TVerdict {
  bool modeDisabled;
  bool rightAllowed;
  bool allowed() const { return !modeDisabled && rightAllowed; }
};

// Options are read afresh for every decision.
TVerdict verdictOf(THostFeature feature, const THostSession& session) {
  THostOpt options;
  options.load();
  const THostAccessRule::TFeatureRule rule = THostAccessRule::ruleOf(feature);
  TVerdict verdict;
  verdict.modeDisabled = (options.security.disabled_modes & rule.disabledBit) != 0;
  verdict.rightAllowed = !session.check_rights || (session.allowed_rights & rule.rightBits) != 0;
  return verdict;
}

}  // namespace

bool THostCmdProcessorThread::parsePayload(QByteArray payload, TRequest& out,
                                           const std::function<bool(int64_t)>& mayHold) {
  if (payload.size() < 4) return false;
  const qint32 listBytes = qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(payload.constData()));
  if (listBytes <= 0 || listBytes > payload.size() - 4) return false;
  // Read in place: a copy of the list would double what an inflated request holds.
  std::optional<QStringList> parsed = TCommonUtils::parseStringListUtf16(
      QByteArrayView(payload).sliced(4, listBytes), kMaxRequestStrings, mayHold);
  if (!parsed || parsed->isEmpty()) return false;
  QStringList& list = *parsed;
  bool ok = false;
  const int command = list.last().toInt(&ok, 10);
  if (!ok || command == 0) return false;
  list.removeLast();
  out.command = command;
  out.params = list;
  // The data part stays in the payload's buffer, moved to its front; a short one gives the rest back.
  payload.remove(0, 4 + qsizetype(listBytes));
  if (payload.capacity() > 2 * payload.size() + 4096) payload.squeeze();
  out.data = std::move(payload);
  return true;
}

// Takes from the shared budget as an inflation grows, and gives it all back at the end of its scope.
class TBudgetHold {
 public:
  explicit TBudgetHold(TByteBudget& budget) : fBudget(budget) {}
  ~TBudgetHold() { fBudget.give(fHeld); }
  TBudgetHold(const TBudgetHold&) = delete;
  TBudgetHold& operator=(const TBudgetHold&) = delete;
  bool growTo(int64_t total) {
    if (total <= fHeld) return true;
    if (!fBudget.tryTake(total - fHeld)) return false;
    fHeld = total;
    return true;
  }

 private:
  TByteBudget& fBudget;
  int64_t fHeld = 0;
};

TByteBudget& THostCmdProcessorThread::inflateBudget() {
  // Never destroyed: connection threads may still give back while the process ends.
  static TByteBudget* budget = new TByteBudget(kMaxInflatedBytesTogether);
  return *budget;
}

bool THostCmdProcessorThread::decodeRequest(unsigned keyHandle, QByteArray block, TRequest& out) {
  return decodeRequest(keyHandle, std::move(block), out, {});
}

bool THostCmdProcessorThread::decodeRequest(unsigned keyHandle, QByteArray block, TRequest& out,
                                            const std::function<bool(int64_t)>& mayGrow) {
  if (!TMyEncryptionQt::decryptData(keyHandle, block)) return false;
  QByteArray payload;
  if (!TMyZLibCompressor::gzipDecompress(block, payload, kMaxDecompressedBytes, mayGrow)) return false;
  block = QByteArray();
  // The strings the list becomes are held beside the inflated payload, and count with it.
  const int64_t inflated = int64_t(payload.capacity());
  std::function<bool(int64_t)> mayHold;
  if (mayGrow) mayHold = [&mayGrow, inflated](int64_t built) { return mayGrow(inflated + built); };
  return parsePayload(std::move(payload), out, mayHold);
}

bool THostCmdProcessorThread::encodeResult(unsigned keyHandle, const QList<QString>& results, int resultCode,
                                           const QByteArray& resultData, QByteArray& block) {
  QStringList lines = results;
  lines << QString::number(resultCode);
  const QByteArray list = TCommonUtils::saveTextAsStringListUtf16(lines);
  QByteArray plain(4, '\0');
  qToLittleEndian<qint32>(qint32(list.size()), reinterpret_cast<uchar*>(plain.data()));
  plain += list;
  plain += resultData;
  QByteArray packed;
  if (!TMyZLibCompressor::gzipCompress(plain, packed, -1)) return false;
  if (!TMyEncryptionQt::encryptData(keyHandle, packed)) return false;
  block = std::move(packed);
  return true;
}

void THostCmdProcessorThread::doTransportCmd(network::TTCPSocket& socket, THostSession* session) {
  serve(socket, session, TTimings());
}

void THostCmdProcessorThread::serve(network::TIOHandlerQt& stream, THostSession* session, const TTimings& timings) {
  if (!session) return;
  const QString peer = stream.peerIp();
  int blockBytes = 0;
  if (!stream.readInt32(blockBytes, kBigEndian)) return;
  if (blockBytes <= 0 || blockBytes > kMaxBlockBytes) {
    logTech(QStringLiteral("THostCmdProcessorThread: request block of %1 bytes refused. IP: %2").arg(blockBytes).arg(peer));
    return;
  }
  // What can be known before the costly steps: a session logged off or expired meanwhile gets no answer
  // anyway, so its block is neither read nor inflated.
  if (!TGlobalHost::fSessionManager.getSessionById(session->fId, false)) {
    logTech(QStringLiteral("THostCmdProcessorThread: request for a session no longer listed. IP: %1").arg(peer));
    return;
  }
  QByteArray block;
  if (!stream.readData(blockBytes, block)) return;
  TRequest request;
  // Held until the command is answered: the inflated request lives that long.
  TBudgetHold hold(inflateBudget());
  bool overBudget = false;
  const auto mayGrow = [&](int64_t total) { return (overBudget = !hold.growTo(total)) == false; };
  if (!decodeRequest(session->keyHandle(), std::move(block), request, mayGrow)) {
    if (overBudget)
      logTech(QStringLiteral("THostCmdProcessorThread: request refused: concurrent requests hold the inflation "
                             "budget. IP: %1")
                  .arg(peer));
    else
      logTech(QStringLiteral("THostCmdProcessorThread: malformed request (not of the request's form, or more than "
                             "%1 strings). IP: %2")
                  .arg(kMaxRequestStrings)
                  .arg(peer));
    return;
  }

  // Declared before anything can return, so the thread is always stopped and waited for on the way out.
  auto thread = std::make_unique<THostCmdProcessorThread>(session->fId, request.command, request.params, request.data);
  thread->start(QThread::InheritPriority);
  while (thread->isRunning()) {
    if (!stream.connected() || thread->fDone.load()) break;
    if (thread->wait(QDeadlineTimer(timings.keepAliveMs))) break;
    if (!stream.writeInt32(0, kBigEndian)) return;
  }
  if (!thread->fDone.load()) return;
  if (!stream.writeInt32(1, kBigEndian)) return;
  if (thread->fResultCode == 0) {
    if (!stream.writeInt32(-1, kBigEndian)) return;
  } else {
    QByteArray result;
    if (!encodeResult(session->keyHandle(), thread->fResults, thread->fResultCode, thread->fResultData, result)) {
      logTech(QStringLiteral("THostCmdProcessorThread: the result could not be encoded. IP: %1").arg(peer));
      return;
    }
    if (!stream.writeInt32(1, kBigEndian) || !stream.writeInt32(int(result.size()), kBigEndian) ||
        !stream.writeData(result))
      return;
  }
  if (session->r_version.version >= kAckViewerVersion) {
    int unused = 0;
    stream.readInt32(unused, kBigEndian);
  } else {
    QThread::msleep(timings.oldViewerWaitMs);
  }
}

THostCmdProcessorThread::THostCmdProcessorThread(QString sessionId, int command, QList<QString> params,
                                                 QByteArray data)
    : fSessionId(std::move(sessionId)), fCommand(command), fParams(std::move(params)), fData(std::move(data)) {}

THostCmdProcessorThread::~THostCmdProcessorThread() {
  requestInterruption();
  wait();
}

void THostCmdProcessorThread::run() {
  if (fCommand == 0) {
    requestInterruption();
    return;
  }
  // A session marked deleted meanwhile gets no answer.
  THostSession* session = TGlobalHost::fSessionManager.getSessionById(fSessionId, false);
  if (!session) return;
  switch (fCommand) {
    case kCmdEcho:
      fResultCode = kCmdEcho;
      if (!fParams.isEmpty()) fResults.append(fParams.first());
      break;
    case kCmdKeepAlive:
      session->updateLastActivity();
      fResultCode = kCmdKeepAlive;
      break;
    case kCmdPowerControl:
      powerControl(*session);
      break;
    case kCmdTextMessage:
      textMessage(*session);
      break;
    default:
      break;
  }
  fDone.store(true);
}

void THostCmdProcessorThread::powerControl(THostSession& session) {
  const TVerdict verdict = verdictOf(THostFeature::PowerCommand, session);
  if (!verdict.allowed()) {
    logUser(QStringLiteral("Power control denied (mode disabled: %1, right allowed: %2). IP: %3")
                .arg(verdict.modeDisabled ? 1 : 0)
                .arg(verdict.rightAllowed ? 1 : 0)
                .arg(session.ip));
    return;
  }
  if (fParams.isEmpty()) return;
  const std::optional<int> action = actionNumber(fParams.at(0));
  const int param = fParams.size() > 1 ? decimalOrZero(fParams.at(1)) : 0;
  if (!action) {
    logUser(QStringLiteral("Power control. Action \"%1\" is not a number, nothing done. IP: %2")
                .arg(peerTextForLog(fParams.at(0)), session.ip));
    return;
  }
  if (*action < TPowerControl::kActionRestart || *action > TPowerControl::kActionDisplayWake) {
    logUser(
        QStringLiteral("Power control. Action %1 is not an action, nothing done. IP: %2").arg(*action).arg(session.ip));
    return;
  }
  // Said as done only once it was: with nobody at the console, say, nothing runs.
  const QString notDone = TPowerControl::perform(*action, param);
  if (notDone.isEmpty()) {
    logUser(QStringLiteral("Power control. Action: %1, param: %2. IP: %3").arg(*action).arg(param).arg(session.ip));
    return;
  }
  logUser(QStringLiteral("Power control. Action %1 was not done: %2. IP: %3").arg(*action).arg(notDone, session.ip));
  logTech(QStringLiteral("Power control: action %1, param %2, not done: %3. IP: %4")
              .arg(*action)
              .arg(param)
              .arg(notDone, session.ip));
}

void THostCmdProcessorThread::textMessage(THostSession& session) {
  const TVerdict verdict = verdictOf(THostFeature::TextMessage, session);
  if (!verdict.allowed()) {
    logUser(QStringLiteral("Text message denied (mode disabled: %1, right allowed: %2). IP: %3")
                .arg(verdict.modeDisabled ? 1 : 0)
                .arg(verdict.rightAllowed ? 1 : 0)
                .arg(session.ip));
    return;
  }
  if (fParams.size() < 2) return;
  const QString& sender = fParams.at(1);
  // Checked on the comma text as it came, before it is split: nothing over the bound is worth building.
  const QString& commaText = fParams.at(0);
  if (commaText.size() > TTextMessage::kMaxTextBytes || TTextMessage::utf8Bytes(commaText) > TTextMessage::kMaxTextBytes) {
    logTech(QStringLiteral("Text message: the text (%1 characters) is over %2 bytes, message is not shown. IP: %3")
                .arg(commaText.size())
                .arg(TTextMessage::kMaxTextBytes)
                .arg(session.ip));
    return;
  }
  // A message is what a person reads in one window; each item of the comma text is a line of it.
  constexpr qsizetype kMaxMessageLines = 65536;
  const std::optional<QStringList> lines = TCommonUtils::delphiCommaTextToStrings(commaText, kMaxMessageLines);
  if (!lines) {
    logTech(QStringLiteral("Text message: the text has more than %1 lines, message is not shown. IP: %2")
                .arg(kMaxMessageLines)
                .arg(session.ip));
    return;
  }
  const QString text = lines->join(QLatin1Char('\n'));
  if (text.trimmed().isEmpty()) return;
  // Logged as shown only once a window has taken it.
  const QString notShown =
      TTextMessage::perform(text, sender, session.fId, session.source.isEmpty() ? session.ip : session.source);
  if (notShown.isEmpty()) {
    logUser(QStringLiteral("Text message. From: %1. IP: %2").arg(peerTextForLog(sender), session.ip));
  } else {
    logUser(QStringLiteral("Text message not shown (%1). From: %2. IP: %3")
                .arg(notShown, peerTextForLog(sender), session.ip));
  }
}
