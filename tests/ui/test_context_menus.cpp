// The standard context menus of the windows' fields speak the window's language: every field of every pictured
// window is right-clicked in each interface language, and no text of the menu that opens is left in English.
// The English texts are those the same right-clicks show in English; one of them is accepted in another language
// only where that language's toolkit catalogue gives it as the translation.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QTranslator>

#include "foundation/language_manager.h"
#include "tests/ui/window_shots.h"

namespace {

// A menu that the right-click runs in a loop of its own (the spin box's) is looked for this often while it runs.
constexpr int kMenuPollMs = 10;

// The toolkit's translation contexts of the standard context menus: where a translation may equal its English.
const char* const kMenuContexts[] = {"QLineEdit", "QWidgetTextControl", "QAbstractSpinBox", "QScrollBar"};

struct TMenuText {
  QString text;   // the action's text without its shortcut
  QString where;  // the window and the field's place in it, for the failure message
};

// The texts of `menu` and of its submenus; separators have none.
void collect(QMenu* menu, const QString& where, QList<TMenuText>& out) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    // The shortcut after the tab is the keyboard's key names, not a text of the menu.
    const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    if (!text.isEmpty()) out.append({text, where});
    if (action->menu()) collect(action->menu(), where, out);
  }
}

// A widget whose menu is the program's own (actions of its own or a menu it builds) is no standard menu.
bool ownMenu(QWidget* widget, QWidget* window) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (w->contextMenuPolicy() != Qt::DefaultContextMenu && w->contextMenuPolicy() != Qt::NoContextMenu) return true;
    if (w == window) break;
  }
  return false;
}

// The widget a right-click in the middle of `field` reaches first: the one under the pointer.
QWidget* underMiddle(QWidget* field) {
  QWidget* target = field->childAt(field->width() / 2, field->height() / 2);
  return target ? target : field;
}

// Where `widget` is in its window, by the names (or else the classes) of the widgets from the window down: the
// same field of the same window made again has the same place.
QString placeOf(QWidget* widget) {
  QStringList names;
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    if (w->isWindow()) break;
  }
  return names.join(QLatin1Char('/'));
}

// Right-clicks the middle of `field` as the mouse does (the context menu event goes to the widget under the
// pointer and on to its parents) and returns the texts of the menu that opens, which is then closed.
QList<TMenuText> rightClick(QWidget* field, const QString& where) {
  QList<TMenuText> texts;
  const QPoint middle(field->width() / 2, field->height() / 2);
  QWidget* target = underMiddle(field);
  const QPoint at = target->mapFrom(field, middle);
  const auto take = [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    collect(menu, where, texts);
    menu->close();
    return true;
  };
  // Some menus run their own loop until closed, others are shown and left open.
  QTimer poll;
  poll.setInterval(kMenuPollMs);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (take()) poll.stop();
  });
  poll.start();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
  poll.stop();
  QApplication::processEvents();
  take();
  QApplication::processEvents();
  return texts;
}

// Every text of the standard context menus of every visible field of every pictured window, in the language
// installed now; `kinds` gains the classes of the widgets whose menus opened (the one under the pointer and those
// it passes the right-click on to).
QList<TMenuText> menuTexts(QSet<QString>* kinds = nullptr) {
  QList<TMenuText> texts;
  // A field met again (the settings window is pictured on each of its pages, a container's middle is one of its
  // fields) is right-clicked once.
  QSet<QString> clicked;
  for (const TShot& shot : windowShots()) {
    std::unique_ptr<QWidget> window = shot.make();
    // A window made smaller than its texts shows the scroll bars of its lists and text fields, the horizontal ones
    // too: every scroll area shows both here.
    for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
      area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    window->show();
    QApplication::processEvents();
    for (QWidget* field : window->findChildren<QWidget*>()) {
      if (!field->isVisibleTo(window.get()) || field->isWindow() || ownMenu(field, window.get())) continue;
      QWidget* target = underMiddle(field);
      const QString place = placeOf(target);
      if (clicked.contains(place)) continue;
      clicked << place;
      const QList<TMenuText> menu = rightClick(field, QString::fromLatin1(shot.name) + QLatin1Char(' ') + place);
      texts << menu;
      if (kinds && !menu.isEmpty()) {
        for (QWidget* w = target; w && w != window.get(); w = w->parentWidget())
          *kinds << QString::fromLatin1(w->metaObject()->className());
      }
    }
    window->close();
  }
  return texts;
}

TEST(ContextMenus, EveryTextOfTheFieldsMenusIsTranslatedInEveryLanguage) {
  QSet<QString> english;
  QSet<QString> kinds;
  {
    const TShotLanguage speaking(TLanguageManager::English);
    for (const TMenuText& text : menuTexts(&kinds)) english << text.text;
  }
  // The fields the windows have: line edits, the port's spin box, the licence's read-only text and the scroll
  // bars; without menus found there, nothing would be checked.
  for (const char* kind : {"QLineEdit", "QSpinBox", "QPlainTextEdit", "QScrollBar"})
    EXPECT_TRUE(kinds.contains(QString::fromLatin1(kind))) << kind << " in " << kinds.values().join(' ').toStdString();

  for (const TLanguageInfo& language : TLanguageManager::availableLanguages()) {
    if (language.code == TLanguageManager::English) continue;
    SCOPED_TRACE(language.code.toStdString());
    QTranslator catalogue;
    ASSERT_TRUE(TLanguageManager::loadQtBaseTranslator(catalogue, language.code));
    const TShotLanguage speaking(language.code);
    const QList<TMenuText> texts = menuTexts();
    EXPECT_FALSE(texts.isEmpty());
    QSet<QString> reported;
    for (const TMenuText& text : texts) {
      if (!english.contains(text.text)) continue;
      const QByteArray source = text.text.toUtf8();
      bool translatedAlike = false;
      for (const char* context : kMenuContexts)
        translatedAlike |= catalogue.translate(context, source.constData()) == text.text;
      if (translatedAlike || reported.contains(text.text)) continue;
      reported << text.text;
      ADD_FAILURE() << "English in the menu: \"" << text.text.toStdString() << "\" (" << text.where.toStdString()
                    << ")";
    }
  }
}

}  // namespace
