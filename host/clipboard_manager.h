#pragma once
// The host's system clipboard as clipboard records. Clipboard access belongs to the GUI thread: a call from
// any other thread is handed to it and waits until it is done.
#include <QByteArray>

#include "host/clipboard_data.h"

class QMimeData;

class TClipboardManager {
 public:
  // The clipboard travels in one screen-channel message; contents larger than this (all formats together)
  // are dropped in both directions, with a technical-log line, and nothing else is disturbed.
  static constexpr qsizetype kMaxClipboardBytes = kMaxClipboardContentBytes;
  // An image from the viewer claiming more pixels than this is not decoded (a small BMP can claim a huge one).
  static constexpr qint64 kMaxClipboardImagePixels = qint64(16384) * 16384;
  // How often a caller waiting for the GUI thread looks at its own stop request.
  static constexpr int kGuiWaitSliceMs = 100;

  // Fills `content` from the host clipboard: text and HTML when present, a BMP image only when neither is.
  // False when the clipboard is empty or cannot be read.
  static bool getClipboardContent(TClipboardDataXml& content);
  // Replaces the host clipboard with the items of `content` it knows; false when the record is empty,
  // too large or there is no clipboard.
  static bool setClipboardContent(TClipboardDataXml& content);
  // Encodes the image of `mime` into `out` in the image format `format` (e.g. "BMP").
  static bool extractClipboardImage(const QMimeData* mime, QByteArray& out, const char* format);
};
