// Clipboard records and the host clipboard through them, on a GUI application of this process.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QThread>

#include <atomic>
#include <thread>

#include "foundation/common_utils.h"
#include "host/clipboard_data.h"
#include "host/clipboard_manager.h"
#include "tests/common/test_support.h"

namespace {

// Builds a fresh item with the given format and raw bytes, ready for addItem.
TClipboardDataItemXml* item(const QString& format, const QByteArray& data) {
  auto* i = new TClipboardDataItemXml();
  i->format = format;
  i->data = data;
  return i;
}

// Every channel stays under 256, with the largest being 200 for green at y = 4. Colours change
// along both axes, so a decode that swaps or shifts pixels fails samePixels. For example, pixel
// (2, 1) is rgb(60, 50, 30).
QImage testImage() {
  QImage image(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 30, y * 50, (x + y) * 10));
  return image;
}

// Encodes into memory as a BMP file, which begins with the "BM" header.
QByteArray bmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

// Both images are brought to RGB32 first, so a decoder that hands back another pixel format still
// compares by colour alone.
bool samePixels(QImage a, QImage b) {
  a = a.convertToFormat(QImage::Format_RGB32);
  b = b.convertToFormat(QImage::Format_RGB32);
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

// Keeps the items' order, which the tests compare as well as the names.
QStringList formatsOf(TClipboardDataXml& content) {
  QStringList formats;
  for (TClipboardDataItemXml* i : content.items) formats.append(i->format);
  return formats;
}

// SetUp empties the host clipboard, so no case sees what an earlier one left behind. setMime hands
// the QMimeData to QClipboard, which takes ownership of it.
class Clipboard : public ::testing::Test {
 protected:
  void SetUp() override { QGuiApplication::clipboard()->clear(); }
  void setMime(QMimeData* mime) { QGuiApplication::clipboard()->setMimeData(mime); }
  const QMimeData* mime() { return QGuiApplication::clipboard()->mimeData(); }
};

TEST(ClipboardRecords, DocumentShapeAndRoundTrip) {
  TClipboardDataXml content;
  // Text items carry UTF-16 little-endian bytes: "abc" becomes six bytes.
  content.addItem(item(TRspClipboardFormats::Text, TCommonUtils::stringToUtf16ByteArray("abc")));
  content.addItem(item(TRspClipboardFormats::Html, QByteArray("<b>é</b>")));
  QByteArray document;
  ASSERT_TRUE(content.serialize(document));
  QDomDocument dom;
  ASSERT_TRUE(dom.setContent(document));
  const QDomElement root = dom.documentElement();
  EXPECT_EQ(root.tagName(), "clipboard_data");
  const QDomElement list = root.firstChildElement("clipboard_data_items");
  ASSERT_FALSE(list.isNull());
  const QDomElement first = list.firstChildElement("clipboard_data_item");
  EXPECT_EQ(first.firstChildElement("format").text(), "text");
  // The data element holds the item's raw bytes in base64.
  EXPECT_EQ(QByteArray::fromBase64(first.firstChildElement("data").text().toLatin1()),
            QByteArray("a\0b\0c\0", 6));
  EXPECT_EQ(first.nextSiblingElement("clipboard_data_item").firstChildElement("format").text(), "html");

  TClipboardDataXml back;
  // The stale item checks that unSerialize replaces whatever the record already held instead of
  // appending to it.
  back.addItem(item("stale", "x"));
  back.unSerialize(document);
  ASSERT_EQ(formatsOf(back), (QStringList{"text", "html"}));
  EXPECT_EQ(back.items[0]->data, QByteArray("a\0b\0c\0", 6));
  EXPECT_EQ(back.items[1]->data, QByteArray("<b>é</b>"));
}

TEST(ClipboardRecords, TruncatedAndOddDocuments) {
  TClipboardDataXml content;
  content.addItem(item(TRspClipboardFormats::Text, QByteArray("h\0i\0", 4)));
  QByteArray document;
  content.serialize(document);
  testsupport::forEachTruncation(document, [](const QByteArray& part) {
    TClipboardDataXml back;
    back.unSerialize(part);
    // A cut document does not parse: nothing, never a crash or half an item (only a cut in the trailing
    // white space leaves the whole record).
    const bool whole = back.items.size() == 1 && back.items[0]->data == QByteArray("h\0i\0", 4);
    EXPECT_TRUE(back.isEmpty() || whole) << part.size();
  });
  struct Case {
    const char* name;
    QByteArray document;
    QStringList formats;
  };
  // An item with no format element still counts, with an empty format. Elements in the list other
  // than clipboard_data_item are passed over. A different root element or bytes that are not XML
  // give no items.
  const Case cases[] = {
      {"no item list", "<clipboard_data/>", {}},
      {"an empty list", "<clipboard_data><clipboard_data_items/></clipboard_data>", {}},
      {"an item without a format",
       "<clipboard_data><clipboard_data_items><clipboard_data_item/></clipboard_data_items></clipboard_data>", {""}},
      {"other elements are skipped",
       "<clipboard_data><clipboard_data_items><x/><clipboard_data_item><format>html</format></clipboard_data_item>"
       "</clipboard_data_items></clipboard_data>",
       {"html"}},
      {"another record", "<rsp_config_msg/>", {}},
      {"not XML", "\x01\x02garbage", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TClipboardDataXml back;
    back.unSerialize(c.document);
    EXPECT_EQ(formatsOf(back), c.formats);
    // isEmpty follows the item count alone.
    EXPECT_EQ(back.isEmpty(), c.formats.isEmpty());
  }
}

TEST(ClipboardRecords, AddItemTakesEachItemOnce) {
  TClipboardDataXml content;
  EXPECT_TRUE(content.isEmpty());
  // The same pointer added twice, and a null pointer, are both refused, so the count stays at one.
  auto* i = item("text", "");
  EXPECT_TRUE(content.addItem(i));
  EXPECT_FALSE(content.addItem(i));
  EXPECT_FALSE(content.addItem(nullptr));
  EXPECT_EQ(content.items.size(), 1);
  content.clearDataItems();
  EXPECT_TRUE(content.isEmpty());
}

TEST_F(Clipboard, ReadingTheHostClipboard) {
  struct Case {
    const char* name;
    std::function<QMimeData*()> make;
    QStringList formats;
  };
  // Together the cases set the reading order: text and HTML both go, an image goes only when
  // neither is present, and a clipboard with nothing readable gives no items and a false result.
  const Case cases[] = {
      {"text", [] {
         auto* m = new QMimeData();
         m->setText("abc");
         return m;
       }, {"text"}},
      {"text and HTML", [] {
         auto* m = new QMimeData();
         m->setText("abc");
         m->setHtml("<i>abc</i>");
         return m;
       }, {"text", "html"}},
      {"text and an image: only the text", [] {
         auto* m = new QMimeData();
         m->setText("abc");
         m->setImageData(testImage());
         return m;
       }, {"text"}},
      {"HTML and an image: only the HTML", [] {
         auto* m = new QMimeData();
         m->setHtml("<p>x</p>");
         m->setImageData(testImage());
         return m;
       }, {"html"}},
      {"an image only", [] {
         auto* m = new QMimeData();
         m->setImageData(testImage());
         return m;
       }, {"bitmap"}},
      {"a format this host does not send", [] {
         auto* m = new QMimeData();
         m->setData("application/rtf", "{\\rtf1}");
         return m;
       }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setMime(c.make());
    TClipboardDataXml content;
    // In the last case the stale item is gone even though the call returns false, so
    // getClipboardContent clears the record before it reads.
    content.addItem(item("stale", "x"));
    EXPECT_EQ(TClipboardManager::getClipboardContent(content), !c.formats.isEmpty());
    EXPECT_EQ(formatsOf(content), c.formats);
  }
}

TEST_F(Clipboard, ItemBytes) {
  auto* m = new QMimeData();
  m->setText("abc");
  m->setHtml(QString::fromUtf8("<b>é</b>"));
  setMime(m);
  TClipboardDataXml content;
  ASSERT_TRUE(TClipboardManager::getClipboardContent(content));
  // Text goes out as UTF-16, three characters in six bytes, while HTML goes out as UTF-8 bytes,
  // with é as c3 a9.
  EXPECT_EQ(content.items[0]->data, QByteArray("a\0b\0c\0", 6));
  EXPECT_EQ(content.items[1]->data, QByteArray("<b>\xc3\xa9</b>"));

  m = new QMimeData();
  m->setImageData(testImage());
  setMime(m);
  // The record is reused here, so the single "bitmap" item also shows that the earlier text and
  // HTML items were dropped.
  ASSERT_TRUE(TClipboardManager::getClipboardContent(content));
  ASSERT_EQ(formatsOf(content), QStringList{"bitmap"});
  EXPECT_TRUE(content.items[0]->data.startsWith("BM"));
  EXPECT_TRUE(samePixels(QImage::fromData(content.items[0]->data, "BMP"), testImage()));
}

TEST_F(Clipboard, SettingTheHostClipboard) {
  {
    TClipboardDataXml content;
    content.addItem(item("html", "<u>x</u>"));
    content.addItem(item("text", TCommonUtils::stringToUtf16ByteArray(QString::fromUtf8("x ☺"))));
    // The other direction turns UTF-16 text back into a string and places HTML as given.
    ASSERT_TRUE(TClipboardManager::setClipboardContent(content));
    EXPECT_EQ(mime()->html(), "<u>x</u>");
    EXPECT_EQ(mime()->text(), QString::fromUtf8("x ☺"));
  }
  {
    TClipboardDataXml content;
    content.addItem(item("bitmap", bmp(testImage())));
    ASSERT_TRUE(TClipboardManager::setClipboardContent(content));
    ASSERT_TRUE(mime()->hasImage());
    EXPECT_TRUE(samePixels(qvariant_cast<QImage>(mime()->imageData()), testImage()));
  }
  {
    // A later item of a format replaces the earlier.
    TClipboardDataXml content;
    content.addItem(item("text", TCommonUtils::stringToUtf16ByteArray("first")));
    content.addItem(item("text", TCommonUtils::stringToUtf16ByteArray("second")));
    ASSERT_TRUE(TClipboardManager::setClipboardContent(content));
    EXPECT_EQ(mime()->text(), "second");
  }
  {
    // Only formats this host does not take, or a bitmap that does not decode: an empty clipboard.
    for (const char* format : {"rtf", "exel", "bitmap"}) {
      SCOPED_TRACE(format);
      TClipboardDataXml content;
      content.addItem(item(format, "not a picture"));
      // True even though nothing usable was placed: the call then only empties the clipboard.
      EXPECT_TRUE(TClipboardManager::setClipboardContent(content));
      EXPECT_TRUE(mime()->formats().isEmpty()) << mime()->formats().join(',').toStdString();
    }
  }
  {
    // A BMP header claiming an enormous picture is not decoded.
    QByteArray huge = bmp(testImage());
    // Offsets 18 and 22 of a BMP file are the width and height of its info header. Setting both to
    // 1 << 20 (1048576) claims about 10^12 pixels.
    const qint32 side = 1 << 20;
    memcpy(huge.data() + 18, &side, 4);
    memcpy(huge.data() + 22, &side, 4);
    TClipboardDataXml content;
    content.addItem(item("bitmap", huge));
    EXPECT_TRUE(TClipboardManager::setClipboardContent(content));
    EXPECT_FALSE(mime()->hasImage());
  }
}

TEST_F(Clipboard, RefusedContentsLeaveTheClipboardAlone) {
  auto* m = new QMimeData();
  m->setText("kept");
  setMime(m);
  TClipboardDataXml empty;
  EXPECT_FALSE(TClipboardManager::setClipboardContent(empty));
  TClipboardDataXml oversized;
  // Each item alone is under kMaxClipboardBytes, so this refusal shows the cap applies to the
  // items together.
  oversized.addItem(item("text", QByteArray(TClipboardManager::kMaxClipboardBytes / 2, 'a')));
  oversized.addItem(item("html", QByteArray(TClipboardManager::kMaxClipboardBytes / 2 + 1, 'b')));
  EXPECT_FALSE(TClipboardManager::setClipboardContent(oversized));
  // Both refusals returned before the host clipboard was touched.
  EXPECT_EQ(mime()->text(), "kept");

  // Just at the cap is taken.
  TClipboardDataXml atCap;
  atCap.addItem(item("text", QByteArray(TClipboardManager::kMaxClipboardBytes, 'a')));
  EXPECT_TRUE(TClipboardManager::setClipboardContent(atCap));

  // A host clipboard over the cap is not read out.
  m = new QMimeData();
  // As UTF-16 this text takes 2 × (kMaxClipboardBytes / 2 + 1) bytes, which is more than
  // kMaxClipboardBytes for an odd or even cap.
  m->setText(QString(TClipboardManager::kMaxClipboardBytes / 2 + 1, QChar('z')));
  setMime(m);
  TClipboardDataXml content;
  EXPECT_FALSE(TClipboardManager::getClipboardContent(content));
  // A refused read still leaves the record empty rather than partly filled.
  EXPECT_TRUE(content.isEmpty());
}

TEST_F(Clipboard, ExtractingAnImage) {
  QByteArray out = "old";
  // False for a null QMimeData, for one without an image, for a null image and for a format the
  // image writer does not know. On success, out holds the image encoded in the named format.
  EXPECT_FALSE(TClipboardManager::extractClipboardImage(nullptr, out, "BMP"));
  QMimeData textOnly;
  textOnly.setText("x");
  EXPECT_FALSE(TClipboardManager::extractClipboardImage(&textOnly, out, "BMP"));
  QMimeData nullImage;
  nullImage.setImageData(QImage());
  EXPECT_FALSE(TClipboardManager::extractClipboardImage(&nullImage, out, "BMP"));
  QMimeData withImage;
  withImage.setImageData(testImage());
  ASSERT_TRUE(TClipboardManager::extractClipboardImage(&withImage, out, "PNG"));
  EXPECT_TRUE(out.startsWith("\x89PNG"));
  EXPECT_FALSE(TClipboardManager::extractClipboardImage(&withImage, out, "NO-SUCH-FORMAT"));
}

TEST_F(Clipboard, OtherThreadsAreServedOnTheGuiThread) {
  auto* m = new QMimeData();
  m->setText("from the GUI thread");
  setMime(m);
  std::atomic<bool> done{false};
  bool got = false;
  QString text;
  bool set = false;
  // Both clipboard calls from this thread are carried out on the GUI thread, so they finish only
  // while the main thread below processes events.
  std::thread worker([&] {
    TClipboardDataXml content;
    got = TClipboardManager::getClipboardContent(content);
    if (got) text = TCommonUtils::utf16ByteArrayToString(content.items[0]->data);
    TClipboardDataXml replacement;
    replacement.addItem(item("text", TCommonUtils::stringToUtf16ByteArray("from a worker")));
    set = TClipboardManager::setClipboardContent(replacement);
    done = true;
  });
  QElapsedTimer timer;
  timer.start();
  while (!done && timer.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  worker.join();
  EXPECT_TRUE(got);
  EXPECT_EQ(text, "from the GUI thread");
  EXPECT_TRUE(set);
  EXPECT_EQ(mime()->text(), "from a worker");
}

TEST_F(Clipboard, AStoppingThreadGivesUpWaitingForTheGuiThread) {
  auto* m = new QMimeData();
  m->setText("kept");
  setMime(m);
  // -1 means the call has not returned, 0 means it was refused and 1 means the clipboard was set.
  std::atomic<int> result{-1};
  QThread* worker = QThread::create([&] {
    TClipboardDataXml replacement;
    replacement.addItem(item("text", TCommonUtils::stringToUtf16ByteArray("late")));
    result = TClipboardManager::setClipboardContent(replacement) ? 1 : 0;
  });
  // The main thread does not process events while the worker runs, so the worker's request to the
  // GUI thread stays queued.
  worker->start();
  // The GUI thread is busy waiting for the worker, as when a session ends: only the stop request frees it.
  worker->requestInterruption();
  // The worker finishes without the GUI thread's help, and its call returns false.
  ASSERT_TRUE(worker->wait(30000));
  EXPECT_EQ(result.load(), 0);
  // QThread::create gives a thread with no parent, so it is deleted here once it has finished.
  delete worker;
  // The abandoned work still runs later, on its own copy.
  QCoreApplication::processEvents();
  EXPECT_EQ(mime()->text(), "late");
}

}  // namespace
