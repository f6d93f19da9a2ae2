// The screen configuration and display-list records: element names and order, defaults, the viewer's bad values,
// and documents cut short.
#include <gtest/gtest.h>

#include <QDomDocument>

#include "host/rsp_config_msg.h"
#include "host/screen_services.h"
#include "tests/common/test_support.h"

namespace {

// Fails the current test if the bytes are not well-formed. The element points into holder, so
// holder must outlive it.
QDomElement rootOf(const QByteArray& document, QDomDocument& holder) {
  EXPECT_TRUE(holder.setContent(document));
  return holder.documentElement();
}

// Collects the tag names of the direct child elements in document order, ignoring text, so tests
// can compare the exact element sequence.
QStringList childTags(const QDomElement& element) {
  QStringList tags;
  for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    tags << child.tagName();
  return tags;
}

// Wraps the given field elements in the root element and version attribute that the reader
// expects.
QByteArray configDocument(const QString& fields) {
  return QStringLiteral("<rsp_config_msg version=\"1\">%1</rsp_config_msg>").arg(fields).toUtf8();
}

// The values sit at edges. 255 is the largest low byte, cpu_usage is negative, and flags has its
// top bit set (0x80000040 is 2147483712). The session ids lie outside 32 bits in both signs, and
// screen_width is above the signed 32-bit range.
void fillSample(base::TXmlRspConfigMsg& config) {
  config.pixel_format = 255;
  config.cpu_usage = -3;
  config.fps = 25;
  config.flags = 0x80000040u;
  config.use_caching = true;
  config.need_cursor_image = true;
  config.terminal_session_id = -5000000000LL;
  config.const_terminal_session_id = 7000000000LL;
  config.codec_type = 1;
  config.codec_quality = 3;
  config.screen_width = 4000000000u;
  config.screen_height = 1080;
}

void expectSameConfig(base::TXmlRspConfigMsg& a, base::TXmlRspConfigMsg& b) {
  EXPECT_EQ(a.pixel_format, b.pixel_format);
  EXPECT_EQ(a.cpu_usage, b.cpu_usage);
  EXPECT_EQ(a.fps, b.fps);
  EXPECT_EQ(a.flags, b.flags);
  EXPECT_EQ(a.use_caching, b.use_caching);
  EXPECT_EQ(a.need_cursor_image, b.need_cursor_image);
  EXPECT_EQ(a.terminal_session_id, b.terminal_session_id);
  EXPECT_EQ(a.const_terminal_session_id, b.const_terminal_session_id);
  EXPECT_EQ(a.codec_type, b.codec_type);
  EXPECT_EQ(a.codec_quality, b.codec_quality);
  EXPECT_EQ(a.screen_width, b.screen_width);
  EXPECT_EQ(a.screen_height, b.screen_height);
}

// The expected order places screen_width and screen_height before codec_type and codec_quality.
// Unsigned flags are written as unsigned decimal, booleans as "true", and the negative 64-bit id
// keeps its sign.
TEST(RspConfigMsg, WritesEveryFieldInDocumentOrderAndReadsItBack) {
  base::TXmlRspConfigMsg config;
  fillSample(config);
  QByteArray document;
  ASSERT_TRUE(config.serialize(document));
  QDomDocument holder;
  const QDomElement root = rootOf(document, holder);
  EXPECT_EQ(root.tagName(), "rsp_config_msg");
  EXPECT_EQ(childTags(root), QStringList({"pixel_format", "cpu_usage", "fps", "flags", "use_caching",
                                          "need_cursor_image", "terminal_session_id", "const_terminal_session_id",
                                          "screen_width", "screen_height", "codec_type", "codec_quality"}));
  EXPECT_EQ(root.firstChildElement("pixel_format").text(), "255");
  EXPECT_EQ(root.firstChildElement("flags").text(), "2147483712");
  EXPECT_EQ(root.firstChildElement("use_caching").text(), "true");
  EXPECT_EQ(root.firstChildElement("terminal_session_id").text(), "-5000000000");

  base::TXmlRspConfigMsg back;
  // Reading the written document back must restore every field that fillSample set.
  back.unSerialize(document);
  expectSameConfig(config, back);
}

// A default-constructed record and one read from a root with no fields must match field for field,
// so reading only overwrites the elements it finds.
TEST(RspConfigMsg, NewRecordHasEveryDefault) {
  base::TXmlRspConfigMsg fresh;
  base::TXmlRspConfigMsg emptyDocument;
  emptyDocument.unSerialize(configDocument(QString()));
  for (base::TXmlRspConfigMsg* config : {&fresh, &emptyDocument}) {
    base::TXmlRspConfigMsg defaults;
    expectSameConfig(*config, defaults);
    EXPECT_EQ(config->codec_type, 0u);
    EXPECT_FALSE(config->need_cursor_image);
    EXPECT_EQ(config->screen_width, 0u);
  }
}

// pixel_format keeps its low byte: 300 is 0x12C, giving 44, and -1 gives 255. codec_type only
// takes 0 or 1; 2, 4294967295 and -1 all read as 0. Values that do not parse, or a negative width,
// leave the default. Element order does not matter, and unknown elements are skipped.
TEST(RspConfigMsg, ViewerValuesAreReadByTagAndBadOnesFallBack) {
  struct Case {
    const char* name;
    QString fields;
    int pixelFormat;
    unsigned codecType;
    unsigned codecQuality;
    unsigned width;
  };
  const Case kCases[] = {
      {"pixel format keeps its low byte", "<pixel_format>300</pixel_format>", 44, 0, 0, 0},
      {"negative pixel format", "<pixel_format>-1</pixel_format>", 255, 0, 0, 0},
      {"no codec type", "<pixel_format>16</pixel_format><codec_quality>2</codec_quality>", 16, 0, 2, 0},
      {"vpx", "<codec_type>1</codec_type>", 0, 1, 0, 0},
      {"unknown codec reads as bitmaps", "<codec_type>2</codec_type>", 0, 0, 0, 0},
      {"huge codec reads as bitmaps", "<codec_type>4294967295</codec_type>", 0, 0, 0, 0},
      {"negative codec reads as bitmaps", "<codec_type>-1</codec_type>", 0, 0, 0, 0},
      {"unparsable values give defaults", "<pixel_format>x</pixel_format><screen_width>-4</screen_width>", 0, 0, 0,
       0},
      {"size before codec, reversed order",
       "<codec_quality>3</codec_quality><codec_type>1</codec_type><screen_height>9</screen_height>"
       "<screen_width>1920</screen_width>",
       0, 1, 3, 1920},
      {"unknown elements are skipped", "<whatever>1</whatever><screen_width>8</screen_width>", 0, 0, 0, 8},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    base::TXmlRspConfigMsg config;
    config.unSerialize(configDocument(c.fields));
    EXPECT_EQ(config.pixel_format, c.pixelFormat);
    EXPECT_EQ(config.codec_type, c.codecType);
    EXPECT_EQ(config.codec_quality, c.codecQuality);
    EXPECT_EQ(config.screen_width, c.width);
  }
}

TEST(RspConfigMsg, DocumentsCutShortNeverLeaveAnUnknownCodec) {
  base::TXmlRspConfigMsg config;
  fillSample(config);
  QByteArray document;
  ASSERT_TRUE(config.serialize(document));
  // Every truncated prefix of a full document is read. Whatever survives, codec_type never comes
  // out above 1.
  testsupport::forEachTruncation(document, [](const QByteArray& prefix) {
    base::TXmlRspConfigMsg read;
    read.unSerialize(prefix);
    EXPECT_LE(read.codec_type, 1u);
    // A document that does not parse leaves every default.
    QDomDocument probe;
    // Only prefixes that are not well-formed are checked for untouched defaults. A prefix that
    // still parses may set some fields.
    if (!probe.setContent(prefix)) {
      EXPECT_EQ(read.codec_quality, 0u);
      EXPECT_EQ(read.screen_width, 0u);
    }
  });
}

// formQRect takes QRect's inclusive edges, so right is x + width - 1. For example, 10 + 30 - 1 =
// 39 and 20 + 40 - 1 = 59. A null QRect gives right and bottom of -1.
TEST(VclRect, TakesTheToolkitsInclusiveEdges) {
  struct Case {
    QRect rect;
    int left, top, right, bottom;
  };
  const Case kCases[] = {
      {QRect(10, 20, 30, 40), 10, 20, 39, 59},
      {QRect(0, 0, 1, 1), 0, 0, 0, 0},
      {QRect(), 0, 0, -1, -1},
      {QRect(-5, -6, 2, 3), -5, -6, -4, -4},
  };
  for (const Case& c : kCases) {
    base::TVclRect r;
    r.formQRect(c.rect);
    EXPECT_EQ(r.left, c.left);
    EXPECT_EQ(r.top, c.top);
    EXPECT_EQ(r.right, c.right);
    EXPECT_EQ(r.bottom, c.bottom);
  }
  // Pins the record at 16 bytes, the size of its four edge values.
  static_assert(sizeof(base::TVclRect) == 16);
}

// Builds a monitor 1080 high whose work area runs from 30 to 1050. Only the primary monitor gets
// kFlagPrimary.
TXmlMonitorInfo* monitor(qint64 handle, const QString& name, int left, int width, bool primary) {
  auto* item = new TXmlMonitorInfo();
  item->monitor_handle = handle;
  item->device_name = name;
  item->rc_monitor_left = left;
  item->rc_monitor_top = 0;
  item->rc_monitor_right = left + width;
  item->rc_monitor_bottom = 1080;
  item->rc_work_left = left;
  item->rc_work_top = 30;
  item->rc_work_right = left + width;
  item->rc_work_bottom = 1050;
  item->flags = primary ? TXmlMonitorInfo::kFlagPrimary : 0;
  return item;
}

TEST(MonitorInfoList, TwoDisplaysRoundTripInOrderWithExactElements) {
  TXmlMonitorInfoList list;
  list.addMonitorInfo(monitor(69733632, "Built-in", 0, 1920, true));
  // The name mixes non-ASCII text with <, > and quote characters, which must be escaped on write
  // and restored on read. The null entry must be ignored, leaving two monitors.
  list.addMonitorInfo(monitor(-2, QString::fromUtf8("Écran <2> & \"x\""), 1920, 2560, false));
  list.addMonitorInfo(nullptr);
  ASSERT_EQ(list.monitors.size(), 2);

  QByteArray document;
  ASSERT_TRUE(list.serialize(document));
  QDomDocument holder;
  const QDomElement root = rootOf(document, holder);
  EXPECT_EQ(root.tagName(), "monitor_info_list");
  EXPECT_EQ(childTags(root), QStringList({"monitors"}));
  const QDomElement monitors = root.firstChildElement("monitors");
  EXPECT_EQ(childTags(monitors), QStringList({"monitor_info", "monitor_info"}));
  // Each monitor_info element must carry its fields in exactly this order.
  EXPECT_EQ(childTags(monitors.firstChildElement()),
            QStringList({"monitor_handle", "device_name", "rc_monitor_left", "rc_monitor_top", "rc_monitor_right",
                         "rc_monitor_bottom", "rc_work_left", "rc_work_top", "rc_work_right", "rc_work_bottom",
                         "flags"}));

  TXmlMonitorInfoList back;
  back.unSerialize(document);
  ASSERT_EQ(back.monitors.size(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    TXmlMonitorInfo& a = *list.monitors[i];
    TXmlMonitorInfo& b = *back.monitors[i];
    EXPECT_EQ(a.monitor_handle, b.monitor_handle);
    EXPECT_EQ(a.device_name, b.device_name);
    EXPECT_EQ(a.rc_monitor_left, b.rc_monitor_left);
    EXPECT_EQ(a.rc_monitor_right, b.rc_monitor_right);
    EXPECT_EQ(a.rc_monitor_bottom, b.rc_monitor_bottom);
    EXPECT_EQ(a.rc_work_top, b.rc_work_top);
    EXPECT_EQ(a.rc_work_bottom, b.rc_work_bottom);
    EXPECT_EQ(a.flags, b.flags);
  }
}

// The list starts with an "old" entry. Reading must replace it, not append, so the count equals
// the document's monitor_info elements. Other elements are skipped, and fields that are absent
// read as empty or 0.
TEST(MonitorInfoList, ReadingReplacesTheItemsAndSkipsStrangers) {
  struct Case {
    const char* name;
    QString body;
    int count;
    QString firstName;
  };
  const Case kCases[] = {
      {"no monitors element", "", 0, ""},
      {"empty monitors", "<monitors/>", 0, ""},
      {"other elements skipped",
       "<monitors><other/><monitor_info><device_name>A</device_name><extra>1</extra></monitor_info>"
       "<monitor_info/></monitors>",
       2, "A"},
      {"missing name reads empty", "<monitors><monitor_info><flags>1</flags></monitor_info></monitors>", 1, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TXmlMonitorInfoList list;
    list.addMonitorInfo(monitor(1, "old", 0, 10, true));
    list.unSerialize(QStringLiteral("<monitor_info_list version=\"1\">%1</monitor_info_list>").arg(c.body).toUtf8());
    ASSERT_EQ(list.monitors.size(), c.count);
    if (c.count > 0) {
      EXPECT_EQ(list.monitors[0]->device_name, c.firstName);
      EXPECT_EQ(list.monitors[0]->rc_monitor_right, 0);
    }
  }
}

TEST(MonitorInfoList, DocumentsCutShortReadWithoutHarm) {
  TXmlMonitorInfoList list;
  list.addMonitorInfo(monitor(5, "one", 0, 100, true));
  list.addMonitorInfo(monitor(6, "two", 100, 100, false));
  QByteArray document;
  ASSERT_TRUE(list.serialize(document));
  // The list being read starts with one item. No truncated prefix may leave more monitors than the
  // two written.
  testsupport::forEachTruncation(document, [](const QByteArray& prefix) {
    TXmlMonitorInfoList read;
    read.addMonitorInfo(new TXmlMonitorInfo());
    read.unSerialize(prefix);
    EXPECT_LE(read.monitors.size(), 2);
  });
}

}  // namespace
