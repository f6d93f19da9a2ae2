#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <optional>
#include <sys/stat.h>
#include <vector>

#include "foundation/common_utils.h"
#include "platform/sysroot.h"
#include "platform/system_info.h"

namespace {

using U = TCommonUtils;

QByteArray bytes(std::initializer_list<unsigned char> list) {
  QByteArray out;
  for (unsigned char b : list) out.append(static_cast<char>(b));
  return out;
}

TEST(CommonUtilsUtf16, StringAndBytesRoundTrip) {
  const QString text = QStringLiteral("a\u00e9\u4e2d") + QChar(0xD83D) + QChar(0xDE00);  // with a surrogate pair
  const QByteArray data = U::stringToUtf16ByteArray(text);
  EXPECT_EQ(data, bytes({0x61, 0, 0xE9, 0, 0x2D, 0x4E, 0x3D, 0xD8, 0x00, 0xDE}));
  EXPECT_EQ(U::utf16ByteArrayToString(data), text);
  EXPECT_TRUE(U::stringToUtf16ByteArray(QString()).isEmpty());
  EXPECT_TRUE(U::utf16ByteArrayToString(QByteArray()).isEmpty());
  EXPECT_TRUE(U::utf16ByteArrayToString(QByteArray("")).isEmpty());
  // An odd last byte is ignored.
  EXPECT_EQ(U::utf16ByteArrayToString(bytes({0x61, 0x00, 0x62})), QStringLiteral("a"));
}

TEST(CommonUtilsUtf16, ByteArrayEquality) {
  EXPECT_TRUE(U::isByteArrayEqual(QByteArray(), QByteArray("")));
  EXPECT_TRUE(U::isByteArrayEqual("abc", "abc"));
  EXPECT_FALSE(U::isByteArrayEqual("abc", "abd"));
  EXPECT_FALSE(U::isByteArrayEqual("abc", "ab"));
  EXPECT_TRUE(U::isByteArrayEqual(QByteArray("a\0b", 3), QByteArray("a\0b", 3)));
  EXPECT_FALSE(U::isByteArrayEqual(QByteArray("a\0b", 3), QByteArray("a\0c", 3)));
}

TEST(CommonUtilsLines, SavedUtf16TextHasMarkAndCrLf) {
  const QByteArray saved = U::saveTextAsStringListUtf16({"a", "b"});
  EXPECT_EQ(saved, bytes({0xFF, 0xFE, 0x61, 0, 0x0D, 0, 0x0A, 0, 0x62, 0, 0x0D, 0, 0x0A, 0}));
  EXPECT_EQ(U::parseStringListUtf16(saved), QStringList({"a", "b"}));
  EXPECT_TRUE(U::saveTextAsStringListUtf16({}).isEmpty());
}

TEST(CommonUtilsLines, ParseFollowsTheByteOrderMark) {
  const QStringList lines = {QStringLiteral("\u00fcber"), QString(), QStringLiteral("\u4e2d, x")};
  EXPECT_EQ(U::parseStringListUtf16(U::saveTextAsStringListUtf16(lines)), lines);
  // No mark: UTF-8, with LF or CR LF line ends and no end after the last line.
  EXPECT_EQ(U::parseStringListUtf16(QStringLiteral("\u00fcber\n\r\n\u4e2d, x").toUtf8()), lines);
  EXPECT_TRUE(U::parseStringListUtf16(QByteArray()).isEmpty());
}

// The lines as a text stream reads them one by one, the way this list was always read: the reference for the
// one-pass reader, whose line and mark rules must stay the same for every sender.
QStringList readByTextStream(const QByteArray& data) {
  QStringList lines;
  QTextStream stream(data);
  stream.setAutoDetectUnicode(true);
  while (!stream.atEnd()) lines << stream.readLine();
  return lines;
}

TEST(CommonUtilsLines, ParseReadsEveryLineAsATextStreamDoes) {
  QByteArray longCrLine(40000, 'x');
  longCrLine[20000] = '\r';
  longCrLine += "\r\n\r";
  struct Case {
    const char* name;
    QByteArray data;
  };
  const Case kCases[] = {
      {"empty", ""},
      {"one line feed", "\n"},
      {"one carriage return", "\r"},
      {"CR LF", "\r\n"},
      {"no end", "a"},
      {"LF end", "a\n"},
      {"CR at the very end", "a\r"},
      {"two CRs at the end", "a\r\r"},
      {"lone CRs inside", "a\r\rb"},
      {"empty lines", "\n\n"},
      {"CRs around CR LF", "\r\r\n\r"},
      {"UTF-8 mark", "\xef\xbb\xbf" "a\nb"},
      {"UTF-16 LE mark", QByteArray("\xff\xfe" "a\0\r\0\n\0b\0", 10)},
      {"UTF-16 BE mark", QByteArray("\xfe\xff\0a\0\r\0\n", 8)},
      {"UTF-16 with an odd byte", QByteArray("\xff\xfe" "a\0b", 5)},
      {"mark alone", "\xff\xfe"},
      {"UTF-8 mark alone", "\xef\xbb\xbf"},
      {"cut UTF-8 sequence", "\xc3"},
      {"cut sequences between lines", "\xc3\n\xc3"},
      {"invalid UTF-8", "a\xff" "b\n"},
      {"zero byte", QByteArray("a\0b\n", 4)},
      {"a long line with a CR inside", longCrLine},
      {"saved list", U::saveTextAsStringListUtf16({"one", "", "three\r", "\u00fcber"})},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(U::parseStringListUtf16(c.data), readByTextStream(c.data));
  }
}

// A command request may carry one line of 16 Mi characters (a sender's name at the request's bound): it is read
// in one pass, so the command is answered while its viewer still waits.
TEST(CommonUtilsLines, ALineOfMillionsOfCharactersIsReadWhole) {
  const QStringList lines = {QStringLiteral("hi"), QString(16 << 20, QLatin1Char('a')), QStringLiteral("16")};
  EXPECT_EQ(U::parseStringListUtf16(U::saveTextAsStringListUtf16(lines)), lines);
}

// A peer's list is decoded a step at a time: whatever the step (every byte offset a step can end at), the lines
// are the same as the whole text's; more lines than the cap give nothing.
TEST(CommonUtilsLines, CappedParseIsTheSameAtEveryStepAndStopsAtTheCap) {
  struct Case {
    const char* name;
    QByteArray data;
    qsizetype lines;
  };
  const Case kCases[] = {
      {"empty", "", 0},
      {"mark alone", "\xff\xfe", 1},
      {"CR LF split anywhere", "a\r\nb\r\n", 2},
      {"CR at the very end", "a\nb\r", 2},
      {"UTF-8 sequences", "\xc3\xbc\n\xe4\xb8\xad\n\xf0\x9f\x98\x80", 3},
      {"cut sequence at the end", "a\n\xc3", 1},
      {"UTF-16 LE with a surrogate pair", QByteArray("\xff\xfe" "a\0\n\0\x3d\xd8\x00\xde\n\0", 12), 2},
      {"UTF-16 BE", QByteArray("\xfe\xff\0a\0\r\0\n\0b", 10), 2},
      {"saved list", U::saveTextAsStringListUtf16({"one", "", "three", "\u00fcber"}), 4},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QStringList whole = U::parseStringListUtf16(c.data);
    ASSERT_EQ(whole.size(), c.lines);
    for (qsizetype step = 1; step <= c.data.size() + 1; ++step) {
      SCOPED_TRACE(step);
      EXPECT_EQ(U::parseStringListUtf16(c.data, c.lines, {}, step), std::optional<QStringList>(whole));
      if (c.lines > 0) EXPECT_EQ(U::parseStringListUtf16(c.data, c.lines - 1, {}, step), std::nullopt);
    }
  }
}

// A few hundred kilobytes of compressed line feeds are a hundred million lines; the cap ends the parse after the
// first ones, and what the lines hold is offered to the caller as it grows.
TEST(CommonUtilsLines, AFloodOfLineFeedsStopsAtTheCapAndALongLineAsksToHold) {
  QByteArray feeds("\xff\xfe", 2);
  feeds += QByteArray(8 << 20, '\0');
  for (qsizetype i = 2; i < feeds.size(); i += 2) feeds[i] = '\n';
  qsizetype asked = 0;
  EXPECT_EQ(U::parseStringListUtf16(feeds, 64, [&](int64_t) { return ++asked, true; }), std::nullopt);
  EXPECT_LE(asked, 1);

  const QByteArray longLine(4 << 20, 'x');  // UTF-8: twice that as a string
  int64_t largest = 0;
  const auto upTo = [&](int64_t limit) {
    return [&largest, limit](int64_t bytes) { return largest = std::max(largest, bytes), bytes <= limit; };
  };
  EXPECT_EQ(U::parseStringListUtf16(longLine, 64, upTo(int64_t(6) << 20)), std::nullopt);
  largest = 0;
  const std::optional<QStringList> read = U::parseStringListUtf16(longLine, 64, upTo(int64_t(32) << 20));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->value(0).size(), longLine.size());
  EXPECT_GE(largest, int64_t(8) << 20);
}

struct CommaCase {
  const char* name;
  QString text;
  QStringList items;
};

TEST(CommonUtilsCommaText, Items) {
  const CommaCase kCases[] = {
      {"empty", "", {}},
      {"blanks only", " \t \n ", {}},
      {"two items", "a, b", {"a", "b"}},
      {"comma last", "a,", {"a", ""}},
      {"comma then blank last", "a, ", {"a"}},
      {"comma first", ",a", {"", "a"}},
      {"double comma", "a,,b", {"a", "", "b"}},
      {"blank separates", "a b\tc", {"a", "b", "c"}},
      {"leading and trailing blanks", "  a  ,  b  ", {"a", "b"}},
      {"quoted keeps commas and blanks", "\"a, b\",c", {"a, b", "c"}},
      {"doubled quotes", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"quoted empty", "\"\",x", {"", "x"}},
      {"quote directly followed", "\"a\"b", {"a", "b"}},
      {"unclosed quote takes the rest", "x,\"a, b", {"x", "a, b"}},
      {"quote inside unquoted item", "a\"b", {"a\"b"}},
      {"control characters are blanks", QString("a") + QChar(1) + "b", {"a", "b"}},
  };
  for (const CommaCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(U::delphiCommaTextToStrings(c.text), c.items);
  }
}

// A zero character outside quotes can neither start an item nor separate two: the text ends there, as it does
// for the older peers that write this form. Inside quotes it is an ordinary character.
TEST(CommonUtilsCommaText, ZeroCharacterEndsTheTextOutsideQuotes) {
  const QChar zero(0);
  const CommaCase kCases[] = {
      {"zero alone", QString(zero), {}},
      {"zero after blanks", QString("  ") + zero + "a", {}},
      {"zero ends an item", QString("a") + zero + "b", {"a"}},
      {"zero after a comma", QString("a,") + zero + "b", {"a", ""}},
      {"zero after an item and blank", QString("a ") + zero + ",b", {"a"}},
      {"zero inside quotes", QString("\"a") + zero + "b\",c", {QString("a") + zero + "b", "c"}},
  };
  for (const CommaCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(U::delphiCommaTextToStrings(c.text), c.items);
  }
}

// Each item counts against the cap, those a comma at the end or a quoted empty item make too.
TEST(CommonUtilsCommaText, ItemsOverTheCapGiveNothing) {
  const CommaCase kCases[] = {
      {"commas alone", ",,,", {"", "", "", ""}},
      {"comma last", "a,b,", {"a", "b", ""}},
      {"quoted", "\"a,b\",\"\",c", {"a,b", "", "c"}},
      {"blank separated", "a b c", {"a", "b", "c"}},
  };
  for (const CommaCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(U::delphiCommaTextToStrings(c.text, c.items.size()), std::optional<QStringList>(c.items));
    EXPECT_EQ(U::delphiCommaTextToStrings(c.text, c.items.size() - 1), std::nullopt);
  }
  EXPECT_EQ(U::delphiCommaTextToStrings(QString(50 << 20, QLatin1Char(',')), 65536), std::nullopt);
}

TEST(CommonUtilsPixelFormat, DepthsAndImageFormats) {
  const std::pair<int, U::TVclPixelFormat> kDepths[] = {{1, U::pf1bit},   {4, U::pf4bit},   {8, U::pf8bit},
                                                        {15, U::pf15bit}, {16, U::pf16bit}, {24, U::pf24bit},
                                                        {32, U::pf32bit}, {0, U::pf32bit},  {2, U::pf32bit},
                                                        {-1, U::pf32bit}, {64, U::pf32bit}};
  for (const auto& [bits, format] : kDepths) {
    SCOPED_TRACE(bits);
    EXPECT_EQ(U::intToPixelFormat(bits), format);
    EXPECT_EQ(static_cast<int>(U::intToPixelFormat(bits)), static_cast<int>(format));
  }
  EXPECT_EQ(static_cast<int>(U::intToPixelFormat(32)), 7);
  const std::pair<int, QImage::Format> kFormats[] = {
      {1, QImage::Format_Mono},      {2, QImage::Format_Indexed8}, {3, QImage::Format_Indexed8},
      {4, QImage::Format_RGB555},    {5, QImage::Format_RGB16},    {6, QImage::Format_RGB888},
      {7, QImage::Format_RGB888},    {0, QImage::Format_RGB888},   {99, QImage::Format_RGB888}};
  for (const auto& [format, image] : kFormats) {
    SCOPED_TRACE(format);
    EXPECT_EQ(U::vclPixelFormatToQImageFormat(static_cast<U::TVclPixelFormat>(format)), image);
  }
}

TEST(CommonUtilsPaths, TrailingDelimiters) {
  const std::pair<QString, QString> kInclude[] = {
      {"", "/"}, {"/", "/"}, {"/a", "/a/"}, {"/a/", "/a/"}, {"C:\\dir\\", "C:\\dir\\"}, {"a", "a/"}};
  for (const auto& [in, out] : kInclude) {
    SCOPED_TRACE(in.toStdString());
    EXPECT_EQ(U::includeTrailingPathDelimiter(in), out);
  }
  const std::pair<QString, QString> kExclude[] = {{"", ""},       {"/", "/"},     {"//", "/"}, {"/a//", "/a"},
                                                  {"/a\\/", "/a"}, {"\\", "\\"}, {"a", "a"},  {"a/b", "a/b"}};
  for (const auto& [in, out] : kExclude) {
    SCOPED_TRACE(in.toStdString());
    EXPECT_EQ(U::excludeTrailingPathDelimiter(in), out);
  }
  EXPECT_EQ(U::toFsPath(QStringLiteral("/tmp/\u00fc")), std::string("/tmp/\xC3\xBC"));
}

TEST(CommonUtilsInternetId, CheckDigit) {
  const std::pair<QString, QString> kCases[] = {
      {"12312312312", "7"}, {"12345678901", "0"}, {" 12312312312 ", "7"}, {"1", "1"},
      {"", ""},             {"   ", ""},          {"12a", ""},            {"12 3", ""}, {"-1", ""}};
  for (const auto& [digits, check] : kCases) {
    SCOPED_TRACE(digits.toStdString());
    EXPECT_EQ(U::generateCheckDigit(digits), check);
  }
}

TEST(CommonUtilsInternetId, NormalizeAndDecorate) {
  EXPECT_EQ(U::normalizeInternetId("'123-456;789'"), "123456789");
  EXPECT_EQ(U::normalizeInternetId(" ab:c\"d "), "ABCD");
  const std::pair<QString, QString> kDecorate[] = {
      {" 123 456 789 012 ", "123-456-789-012"},
      {"123456789", "123-456-789"},
      {"123-456-789", "123-456-789"},
      {"12-34", "12-34"},
      {"12345678a", "12345678a"},
      {"1234567890", "1234567890"},
      {"", ""},
      {QStringLiteral("\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"),
       QStringLiteral("\u0661\u0662\u0663-\u0664\u0665\u0666-\u0667\u0668\u0669")},
  };
  for (const auto& [in, out] : kDecorate) {
    SCOPED_TRACE(in.toStdString());
    EXPECT_EQ(U::decorateInternetId(in), out);
  }
}

TEST(CommonUtilsInternetId, GeneratedIdsAreTwelveDigitsWithValidCheckDigit) {
  QSet<QString> seen;
  for (int i = 0; i < 200; ++i) {
    const QString id = U::generateInternetId(QString());
    ASSERT_TRUE(QRegularExpression("^[1-9][0-9]{11}$").match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(id.right(1), U::generateCheckDigit(id.left(11)));
    seen.insert(id);
  }
  EXPECT_GT(seen.size(), 1);
  const QString withSeparator = U::generateInternetId("-");
  ASSERT_TRUE(QRegularExpression("^[1-9][0-9]{2}-[1-9][0-9]{2}-[1-9][0-9]{2}-[1-9][0-9]-[0-9]$")
                  .match(withSeparator)
                  .hasMatch())
      << withSeparator.toStdString();
  EXPECT_EQ(withSeparator.right(1), U::generateCheckDigit(QString(withSeparator).remove('-').left(11)));
}

TEST(CommonUtilsPasswords, SecureRule) {
  const std::pair<QString, bool> kCases[] = {
      {"", false},      {"   ", false},     {"aaaa", false},   {"a", false},       {"ab", true},
      {"0123", false},  {"456789", false},  {"9876", false},   {"3210", false},    {"89", false},
      {"90", true},     {"1234 ", true},    {" 1234", true},   {"1123", true},     {"1111", false},
      {"13579", true},  {"12a", true},      {"abcd", true},    {"  a", true},      {"x1234", true},
  };
  for (const auto& [password, secure] : kCases) {
    SCOPED_TRACE(password.toStdString());
    EXPECT_EQ(U::isPasswordSecure(password), secure);
  }
}

TEST(CommonUtilsPasswords, GeneratedPasswords) {
  for (int i = 0; i < 200; ++i) {
    const QString strong = U::generateNewPassword(true);
    ASSERT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(strong).hasMatch()) << strong.toStdString();
    const QString weak = U::generateNewPassword(false);
    bool ok = false;
    const int value = weak.toInt(&ok);
    ASSERT_TRUE(ok) << weak.toStdString();
    EXPECT_GE(value, 1000);
    EXPECT_LE(value, 9998);
  }
  EXPECT_NE(U::generateNewPassword(true), U::generateNewPassword(true));
}

TEST(CommonUtilsIds, IpcIdIsDecimalUnsigned64) {
  const QString id = U::generateIpcIdWork();
  bool ok = false;
  id.toULongLong(&ok);
  EXPECT_TRUE(ok) << id.toStdString();
  EXPECT_TRUE(QRegularExpression("^[0-9]{1,20}$").match(id).hasMatch());
  EXPECT_NE(U::generateIpcIdWork(), U::generateIpcIdWork());
}

TEST(CommonUtilsSystem, GlobalConfigDirIsBelowTheSysroot) {
  const QString dir = U::getGlobalConfigDir("Kelvane Host");
  EXPECT_EQ(dir, platform::sysrootPath("/var/lib/kelvane-host"));
  EXPECT_FALSE(dir.endsWith('/'));
}

TEST(CommonUtilsSystem, ExecutablePathIsThisTest) {
  const std::string path = U::getExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isExecutable());
  EXPECT_EQ(QFileInfo(QString::fromStdString(path)).canonicalFilePath(),
            QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

TEST(CommonUtilsSystem, UserNameComesFromThePasswordDatabaseFirst) {
  const QString fromDatabase = platform::passwordDatabaseUserName();
  qputenv("USER", "someone-else");
  const QString name = U::getCurrentUserName();
  qunsetenv("USER");
  if (!fromDatabase.isEmpty()) {
    EXPECT_EQ(name, fromDatabase);
  } else {
    EXPECT_EQ(name, "someone-else");
  }
}

}  // namespace

// Folders made for options, logs and sockets get exactly the mode asked for whatever the mask; folders that exist
// keep theirs, and a path blocked by a file is refused.
TEST(CommonUtilsPaths, MakeFolderPathSetsTheModeOfWhatItMakes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString();
  ASSERT_EQ(::mkdir((root + "/kept").c_str(), 0750), 0);
  ASSERT_EQ(::chmod((root + "/kept").c_str(), 0750), 0);
  QFile blocker(dir.path() + "/file");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  struct Case {
    const char* name;
    std::string path;
    unsigned int mode;
    mode_t mask;
    bool ok;
    std::vector<std::pair<std::string, unsigned int>> modes;  // folder and the mode it has afterwards
  };
  const Case kCases[] = {
      {"two new levels, cleared mask", root + "/a/b", 0700, 0, true, {{root + "/a", 0700}, {root + "/a/b", 0700}}},
      {"trailing slash, strict mask", root + "/c/", 0755, 077, true, {{root + "/c", 0755}}},
      {"sticky, usual mask", root + "/d", 01777, 022, true, {{root + "/d", 01777}}},
      {"existing parent keeps its mode", root + "/kept/e", 0700, 022, true, {{root + "/kept", 0750}, {root + "/kept/e", 0700}}},
      {"doubled slashes", root + "//f//g", 0700, 022, true, {{root + "/f", 0700}, {root + "/f/g", 0700}}},
      {"a file in the way", root + "/file/h", 0700, 022, false, {}},
      {"empty", "", 0700, 022, false, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const mode_t previous = ::umask(c.mask);
    const bool made = TCommonUtils::makeFolderPath(c.path, c.mode);
    ::umask(previous);
    EXPECT_EQ(made, c.ok);
    for (const auto& [folder, mode] : c.modes) {
      struct stat st {};
      ASSERT_EQ(::stat(folder.c_str(), &st), 0) << folder;
      EXPECT_EQ(st.st_mode & 07777, mode) << folder;
    }
  }
}
