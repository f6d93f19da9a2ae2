#pragma once
// The screen session's two worker threads as the work process sees them: the capture thread, whose output the
// screen request sends on, and the input thread, which the input request feeds. The remote-screen library
// derives the real threads from these and registers factories at start-up; until it does, stand-ins run that
// capture nothing and drop input, so a screen request only ever sends keep-alives.
#include <QByteArray>
#include <QList>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>

#include "foundation/message.h"
#include "foundation/version.h"
#include "foundation/xml_base.h"
#include "host/msg_manager.h"
#include "host/rsp_config_msg.h"

// "monitor_info": one display of the capture's snapshot. Rectangles in desktop coordinates, right and bottom
// exclusive.
class TXmlMonitorInfo : public TMyXmlBase {
 public:
  static constexpr uint32_t kFlagPrimary = 1;

  TXmlMonitorInfo();
  ~TXmlMonitorInfo() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  int64_t monitor_handle = 0;
  QString device_name;
  int32_t rc_monitor_left = 0;
  int32_t rc_monitor_top = 0;
  int32_t rc_monitor_right = 0;
  int32_t rc_monitor_bottom = 0;
  int32_t rc_work_left = 0;
  int32_t rc_work_top = 0;
  int32_t rc_work_right = 0;
  int32_t rc_work_bottom = 0;
  uint32_t flags = 0;  // kFlagPrimary for the primary display
};

// "monitor_info_list": the displays in list element "monitors", in display order.
class TXmlMonitorInfoList : public TMyXmlBase {
 public:
  TXmlMonitorInfoList();
  // Owns and frees its items.
  ~TXmlMonitorInfoList() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  // Takes ownership; a null item is ignored.
  void addMonitorInfo(TXmlMonitorInfo* item);
  // Deletes every item.
  void clearMonitorInfoList();

  QList<TXmlMonitorInfo*> monitors;  // owned; guarded by fMutex
};

class TScreenCapture : public QThread {
 public:
  using TFactory = std::function<TScreenCapture*()>;

  explicit TScreenCapture(QObject* parent = nullptr);
  ~TScreenCapture() override;

  // The registered capture, or the stand-in; no parent, owned by the caller.
  static TScreenCapture* create();
  // An empty function restores the stand-in.
  static void setFactory(TFactory factory);

  // Copies the current display list into `list`; false, with `list` untouched, when no display is known.
  virtual bool fillMonitorsInfo(TXmlMonitorInfoList& list);

  // Set before the start.
  int fCaptureResMode = 0;  // 2: logical resolution (scale 1.0)
  bool fZstd = false;       // bitmap records zstd-compressed
  bool fVpxAllowed = false;
  base::TXmlRspConfigMsg fConfig;  // guarded by fConfigLock
  QRecursiveMutex fConfigLock;

  // Read while it runs.
  std::atomic<int> fMonitorCount{0};
  std::atomic<bool> fConfigChanged{false};  // cleared by the reader under fConfigLock
  QByteArray fOutput;  // capture output records of one frame; guarded by fOutputLock
  QRecursiveMutex fOutputLock;
  QSemaphore fFrameReady;  // released by the capture when output is ready
  QSemaphore fAck;         // released by the reader when it took the output (at most one permit)

 protected:
  // The stand-in: captures nothing until asked to stop.
  void run() override;
};

class TScreenEvent : public QThread {
 public:
  using TFactory = std::function<TScreenEvent*(TVersion& viewer, TScreenCapture& capture,
                                               TMsgManager<TMyMessage>& dataQueues,
                                               TMsgManager<TMyMessage>& messageQueues)>;

  explicit TScreenEvent(QObject* parent = nullptr);
  ~TScreenEvent() override;

  // The registered input thread, or the stand-in; owned by the caller.
  static TScreenEvent* create(TVersion& viewer, TScreenCapture& capture, TMsgManager<TMyMessage>& dataQueues,
                              TMsgManager<TMyMessage>& messageQueues);
  static void setFactory(TFactory factory);

  // 20-byte input-event records appended by the input request; guarded by fEventLock.
  QByteArray fEvents;
  QRecursiveMutex fEventLock;
  // Released (one permit at most) after each append.
  QSemaphore fSemaphore;

 protected:
  // The stand-in: drops the events it is given until asked to stop.
  void run() override;
};
