// Every layout of the XKB rules list put through a viewer's typing, each on its own Xvfb: the tests' layout check
// (tests/platform/x11_layout_matrix.h) with Caps Lock off and on. A viewer types every character of the layout's
// first two levels, a plain Xlib client reads them, and after the session the keyboard map is the one from before
// and every key still types what it did. Prints one line per layout and the totals.
//
//   layout_matrix [--jobs N] [--rules FILE] [--every-variant] [--only LAYOUT[(VARIANT)]...]
//
// The layouts are the rules list's default variants, plus the variants with Bangla, Gujarati, Gurmukhi, Mongolian,
// Tifinagh or Hebrew phonetic in their description and in(ben), cn(mon_trad), us(ibm238l) (the last listed with the
// exotic layouts, not in the rules list); --every-variant takes every variant of the list as well. Each layout runs
// in a child process of this program (the injector opens the display DISPLAY names), at most --jobs (3) at once.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

#include "tests/common/xvfb_server.h"
#include "tests/platform/x11_layout_matrix.h"

namespace {

// A bound for each wait of one check (a stuck server on a loaded machine), not a timing.
constexpr int kPatienceMs = 30000;
// At most this many Xvfb servers at once by default: the machine is shared.
constexpr int kDefaultJobs = 3;

struct TLayout {
  QString layout;
  QString variant;
  QString name() const { return variant.isEmpty() ? layout : layout + '(' + variant + ')'; }
};

// The layouts of the rules list: "! layout" lines are "  us   English (US)", "! variant" lines
// "  ben   in: Bangla (India)".
QList<TLayout> layoutsOf(const QString& rulesFile, bool everyVariant) {
  QList<TLayout> layouts;
  QFile file(rulesFile);
  if (!file.open(QIODevice::ReadOnly)) return layouts;
  static const QRegularExpression named(
      QStringLiteral("Bangla|Bengali|Gujarati|Gurmukhi|Mongolian|Tifinagh|Hebrew.*phonetic"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression variantLine(QStringLiteral("^\\s+(\\S+)\\s+(\\S+): (.*)$"));
  const QStringList always = {QStringLiteral("in(ben)"), QStringLiteral("cn(mon_trad)"), QStringLiteral("us(ibm238l)")};
  QString section;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).chopped(1);
    if (line.startsWith('!')) {
      section = line.mid(1).trimmed();
      continue;
    }
    if (line.trimmed().isEmpty()) continue;
    if (section == QLatin1String("layout")) {
      layouts.append(TLayout{line.trimmed().section(' ', 0, 0), QString()});
    } else if (section == QLatin1String("variant")) {
      const QRegularExpressionMatch match = variantLine.match(line);
      if (!match.hasMatch()) continue;
      const TLayout layout{match.captured(2), match.captured(1)};
      if (everyVariant || named.match(match.captured(3)).hasMatch() || always.contains(layout.name()))
        layouts.append(layout);
    }
  }
  // Some of those are listed only with the exotic layouts (us(ibm238l)): taken all the same.
  for (const QString& name : always) {
    const qsizetype open = name.indexOf('(');
    const TLayout layout{name.left(open), name.mid(open + 1).chopped(1)};
    bool listed = false;
    for (const TLayout& known : std::as_const(layouts)) listed = listed || known.name() == name;
    if (!listed) layouts.append(layout);
  }
  return layouts;
}

TLayout parseName(const QString& name) {
  const qsizetype open = name.indexOf('(');
  if (open < 0 || !name.endsWith(')')) return TLayout{name, QString()};
  return TLayout{name.left(open), name.mid(open + 1, name.size() - open - 2)};
}

// The child: one layout on its own Xvfb. Prints "PASS name characters" or "FAIL name characters: why; why".
int checkOne(const TLayout& layout) {
  testsupport::TXvfbServer server;
  if (!server.start(QStringLiteral("640x480x24"))) {
    std::printf("FAIL %s 0: Xvfb did not start\n", qPrintable(layout.name()));
    return 1;
  }
  qputenv("DISPLAY", server.display().toLocal8Bit());
  QString why;
  // The rules list names "custom" for a layout the person writes themselves: none is there unless they have.
  if (!QFile::exists(QStringLiteral("/usr/share/X11/xkb/symbols/") + layout.layout.section(',', 0, 0))) {
    std::printf("SKIP %s 0: no symbols file for it\n", qPrintable(layout.name()));
    return 0;
  }
  if (!testsupport::loadLayout(server.display(), layout.layout, layout.variant, &why)) {
    std::printf("FAIL %s 0: %s\n", qPrintable(layout.name()), qPrintable(why));
    return 1;
  }
  const int groups = int(layout.layout.count(u',')) + 1;
  QStringList failures;
  int characters = 0;
  for (const bool capsLock : {false, true}) {
    const testsupport::TLayoutVerdict verdict =
        testsupport::checkLayout(server.display(), capsLock, groups, kPatienceMs);
    characters = qMax(characters, verdict.characters);
    for (const QString& line : verdict.why)
      failures << (capsLock ? QStringLiteral("[Caps Lock on] ") : QStringLiteral("[Caps Lock off] ")) + line;
  }
  if (failures.isEmpty()) {
    std::printf("PASS %s %d\n", qPrintable(layout.name()), characters);
    return 0;
  }
  std::printf("FAIL %s %d: %s\n", qPrintable(layout.name()), characters,
              qPrintable(failures.join(QStringLiteral("; "))));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() == 3 && arguments[1] == QLatin1String("--one")) return checkOne(parseName(arguments[2]));

  int jobs = kDefaultJobs;
  QString rules = QStringLiteral("/usr/share/X11/xkb/rules/evdev.lst");
  bool everyVariant = false;
  QList<TLayout> only;
  for (int i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--jobs") && i + 1 < arguments.size()) {
      jobs = qMax(1, arguments[++i].toInt());
    } else if (arguments[i] == QLatin1String("--rules") && i + 1 < arguments.size()) {
      rules = arguments[++i];
    } else if (arguments[i] == QLatin1String("--every-variant")) {
      everyVariant = true;
    } else if (arguments[i] == QLatin1String("--only") && i + 1 < arguments.size()) {
      only.append(parseName(arguments[++i]));
    } else {
      std::fprintf(stderr,
                   "usage: layout_matrix [--jobs N] [--rules FILE] [--every-variant] [--only LAYOUT(VARIANT)]\n");
      return 2;
    }
  }
  const QList<TLayout> layouts = only.isEmpty() ? layoutsOf(rules, everyVariant) : only;
  if (layouts.isEmpty()) {
    std::fprintf(stderr, "no layouts in %s\n", qPrintable(rules));
    return 2;
  }
  std::printf("%lld layouts, %d at once\n", static_cast<long long>(layouts.size()), jobs);
  std::fflush(stdout);

  QElapsedTimer clock;
  clock.start();
  int passed = 0;
  QStringList failed, skipped;
  qsizetype next = 0;
  QList<QProcess*> running;
  while (next < layouts.size() || !running.isEmpty()) {
    while (running.size() < jobs && next < layouts.size()) {
      auto* child = new QProcess;
      child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      child->setProperty("layout", layouts[next].name());
      child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), layouts[next].name()});
      running.append(child);
      ++next;
    }
    for (qsizetype i = 0; i < running.size();) {
      QProcess* child = running[i];
      if (!child->waitForFinished(50) && child->state() != QProcess::NotRunning) {
        ++i;
        continue;
      }
      QString line = QString::fromUtf8(child->readAllStandardOutput()).trimmed();
      if (line.isEmpty())
        line = QStringLiteral("FAIL %1 0: the check ended with no verdict (exit %2)")
                   .arg(child->property("layout").toString())
                   .arg(child->exitCode());
      std::printf("%s\n", qPrintable(line));
      std::fflush(stdout);
      if (line.startsWith(QLatin1String("PASS"))) {
        ++passed;
      } else if (line.startsWith(QLatin1String("SKIP"))) {
        skipped << child->property("layout").toString();
      } else {
        failed << child->property("layout").toString();
      }
      running.removeAt(i);
      delete child;
    }
  }
  std::printf("total: %d of %lld layouts pass, %lld fail%s%s, %lld not installed%s%s; %.0f s\n", passed,
              static_cast<long long>(layouts.size()), static_cast<long long>(failed.size()),
              failed.isEmpty() ? "" : ": ", qPrintable(failed.join(QStringLiteral(", "))),
              static_cast<long long>(skipped.size()), skipped.isEmpty() ? "" : ": ",
              qPrintable(skipped.join(QStringLiteral(", "))), clock.elapsed() / 1000.0);
  return failed.isEmpty() ? 0 : 1;
}
