#pragma once
// The screen session's two worker threads as the work process sees them: the capture thread, whose output the
// screen request sends on, and the input thread, which the input request feeds. The remote-screen library
// derives the real threads from these and registers factories at start-up; until it does, a stand-in capture
// captures nothing (a screen request only sends keep-alives) and the input thread applies configuration events
// and serves the clipboard but injects nothing.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QSet>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>

#include "foundation/message.h"
#include "foundation/version.h"
#include "foundation/xml_base.h"
#include "host/input_event.h"
#include "host/msg_manager.h"
#include "host/rsp_config_msg.h"
#include "host/send_record.h"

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

// A work process's display list: a few records of a dozen fields each.
constexpr qint64 kMaxMonitorListDocumentBytes = qint64(1) << 20;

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

// The capture thread's platform-independent base: the display snapshot and the selected display, the session's
// configuration, the output buffer the screen request takes, and the semaphores that pace the hand-over so that
// at most one frame waits for the consumer. Platform captures derive from it (through the remote-screen
// library's encoding base) and override run().
class TScreenCapture : public QThread {
 public:
  using TFactory = std::function<TScreenCapture*()>;

  // The selected-monitor value that means the whole desktop rather than one display.
  static const QString Full_Desktop_Monitor_Name;

  struct TMonitorDesc {
    QString name;
    QRect monitorRect;  // toolkit rectangle, inclusive edges
    QRect workRect;
    bool primary = false;
    qint64 handle = 0;
    bool operator==(const TMonitorDesc&) const = default;
  };

  // One cursor observation, filled by the platform capture.
  struct TCursorInfo {
    int32_t shapeId = 0;
    bool visible = false;
    bool shapeChanged = false;
    int32_t x = 0;  // top-left corner of the cursor image relative to the capture, in captured pixels
    int32_t y = 0;
    int32_t hotspotX = 0;  // in image pixels
    int32_t hotspotY = 0;
    int32_t width = 0;
    int32_t height = 0;
    QImage image;
  };

  // Largest cursor image side put in a record; system cursors are far smaller.
  static constexpr int kMaxCursorSide = 1024;
  // Longest single wait for the consumer's acknowledgement before looking at the stop request again.
  static constexpr int kAckWaitMs = 500;

  explicit TScreenCapture(QObject* parent = nullptr);
  ~TScreenCapture() override;

  // The registered capture, or the stand-in; no parent, owned by the caller.
  static TScreenCapture* create();
  // An empty function restores the stand-in.
  static void setFactory(TFactory factory);

  void notifyUpdateRspConfig();

  // Stores a new snapshot and bumps fMonitorCount, unless both equal the stored ones.
  void updateMonitorsSnapshot(const QList<TMonitorDesc>& list, const QRect& desktop);
  // The display at `index`, or the whole desktop when there is none.
  // Virtual so that tests of the input thread can stand in for a capture.
  virtual void selectMonitorByIndex(int index);
  QString selectedMonitor();
  virtual QRect currentCaptureRect();
  void setCurrentCaptureRect(const QRect& rect);
  QRect desktopRect();
  QList<TMonitorDesc> monitors();
  bool findMonitorHandle(const QString& name, qint64& handle);
  // Copies the snapshot into `list`; false, with `list` untouched, when no display is known.
  virtual bool fillMonitorsInfo(TXmlMonitorInfoList& list);

  // Appends a cursor record (hidden, moved, or with a new shape) to the output buffer.
  void appendCursorRecord(const TCursorInfo& info);
  // Appends a display-change record and wakes the consumer: the captured display is about to change.
  void appendDisplayChangeRecord();
  // Wakes the consumer and waits for its acknowledgement; false when the wait was given up because the thread
  // was asked to stop.
  bool publishScreenData();
  // The cursor record's bytes alone (header and payload).
  static QByteArray cursorRecord(const TCursorInfo& info);

  // Set before the start.
  int fCaptureResMode = 0;  // 2: logical resolution (scale 1.0)
  bool fZstd = false;       // bitmap records zstd-compressed
  bool fVpxAllowed = false;
  base::TXmlRspConfigMsg fConfig;  // guarded by fConfigLock
  QRecursiveMutex fConfigLock;

  // Read while it runs.
  // The display-list version: grows by one with every changed snapshot, never decreases.
  std::atomic<int> fMonitorCount{0};
  std::atomic<bool> fConfigChanged{false};  // cleared by the reader under fConfigLock
  QByteArray fOutput;  // records waiting for the consumer, concatenated; guarded by fOutputLock
  QRecursiveMutex fOutputLock;
  // Each semaphore starts with one permit, so the first publication does not wait and the consumer's first wait
  // returns at once (with an empty buffer, which it ignores).
  QSemaphore fFrameReady;       // data ready: released when the output buffer may hold something
  QSemaphore fAck;              // released by the reader when it took the output (at most one permit)
  QSemaphore fFrameSemaphore;   // wakes the capture loop: new screen content or a request is waiting
  std::atomic<int> fRefreshRequest{0};  // 1: send the whole screen with a key frame; the loop exchanges it with 0

 protected:
  // The stand-in: captures nothing until asked to stop.
  void run() override;
  // Releases one permit unless one is already there.
  static void releaseOnce(QSemaphore& semaphore);

  QMutex fMonitorLock;  // guards the four members below
  QList<TMonitorDesc> fMonitors;
  QRect fDesktopRect;
  QRect fCaptureRect;
  QString fSelectedMonitor = Full_Desktop_Monitor_Name;
};

class TScreenEvent : public QThread {
 public:
  using TFactory = std::function<TScreenEvent*(TVersion& viewer, TScreenCapture& capture,
                                               TMsgManager<TMyMessage>& dataQueues,
                                               TMsgManager<TMyMessage>& messageQueues)>;

  // Message codes on the message queue this thread serves.
  static constexpr int kClipboardRequestCode = 6;  // the viewer asks for the host clipboard; also the answer
  static constexpr int kClipboardSetCode = 7;      // the viewer sets the host clipboard
  // How long a pass waits for events before it looks at the queues and the stop request.
  static constexpr int kEventWaitMs = 300;

  // Copies the viewer's version; keeps the other references, which outlive the thread.
  TScreenEvent(TVersion& viewer, TScreenCapture& capture, TMsgManager<TMyMessage>& dataQueues,
               TMsgManager<TMyMessage>& messageQueues);
  ~TScreenEvent() override;

  // The registered input thread, or this base, which applies configuration events and serves the clipboard
  // but injects nothing; owned by the caller.
  static TScreenEvent* create(TVersion& viewer, TScreenCapture& capture, TMsgManager<TMyMessage>& dataQueues,
                              TMsgManager<TMyMessage>& messageQueues);
  static void setFactory(TFactory factory);

  // One pass's records, in order: input goes to processInput, the others change the capture.
  void processEvents(const QByteArray& block);
  // Drops the data messages and serves the messages waiting on the receive sides.
  void processQueues();
  // One message from the viewer: sets the clipboard (7) or answers with it (6); others are ignored.
  bool processMsgHostFus(TMyMessage& message);

  // 20-byte input-event records appended by the input request; guarded by fEventLock.
  QByteArray fEvents;
  QRecursiveMutex fEventLock;
  // Released (one permit at most) after each append.
  QSemaphore fSemaphore;
  TVersion fViewerVersion;
  // Taken from the capture when the thread starts.
  bool fVpxAllowed = false;
  TMsgManager<TMyMessage>& fDataQueues;
  TMsgManager<TMyMessage>& fMessageQueues;
  TScreenCapture& fCapture;

 protected:
  void run() override;
  virtual bool initContext();
  // Runs however the loop ends; an injecting thread releases what it holds here.
  virtual bool unInitContext();
  // Mouse, key, wheel and character records; the base injects nothing.
  virtual void processInput(base::TMyInputEvent& event);

 private:
  // Event types already reported as ignored; a few are enough to show what a viewer sends.
  static constexpr int kMaxLoggedTypes = 16;
  QSet<qint32> fLoggedTypes;
};
