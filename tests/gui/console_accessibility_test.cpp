// The console for a keyboard and a screen reader, on the offscreen platform: every control on show
// is in the accessibility tree with a role and a name, Tab visits the controls that take the focus
// in reading order, Space ticks a box, an arrow key moves a slider as a click on its arrow would,
// and every menu opens and chooses with a letter of its own.
#include "console/console.h"
#include "core/clock.h"
#include "support/named_controls.h"
#include "ui/window_view.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace sylvane::ui {
namespace {

using testing::channel;
using testing::randomSound;

class ConsoleAccessibilityTest : public ::testing::Test {
  protected:
    ConsoleAccessibilityTest() {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        window.activateWindow();
    }

    const Control* controlOf(const QWidget* widget) const {
        for (Control* control : console.controls())
            if (window.widgetFor(control->name()) == widget) return control;
        return nullptr;
    }

    static bool takesTab(const QWidget* widget) {
        return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled();
    }

    // The console's controls as Tab visits them, from the first that takes the focus.
    std::vector<const Control*> tabOrder() const {
        std::vector<const Control*> visited;
        QWidget* first = nullptr;
        for (QWidget* w = window.clientArea()->nextInFocusChain(); w != window.clientArea();
             w = w->nextInFocusChain())
            if (controlOf(w) && takesTab(w)) {
                first = w;
                break;
            }
        if (!first) return visited;
        QWidget* w = first;
        do {
            if (const Control* control = controlOf(w); control && takesTab(w))
                visited.push_back(control);
            w = w->nextInFocusChain();
        } while (w != first);
        return visited;
    }

    std::vector<std::string> namesIn(const std::vector<const Control*>& order) const {
        std::vector<std::string> names;
        for (const Control* control : order)
            names.push_back(control->name());
        return names;
    }

    VirtualClock clock;
    TimerQueue queue{clock};
    Console console{queue};
    WindowView window{console};
};

// Every accessible object below the console's client area, with the widget it stands for.
void collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& into) {
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) {
            into.push_back(child);
            collect(child, into);
        }
}

TEST_F(ConsoleAccessibilityTest, EveryControlOnShowHasARoleAndAName) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.clientArea());
    ASSERT_NE(root, nullptr);
    std::vector<QAccessibleInterface*> nodes;
    collect(root, nodes);
    std::set<std::string> reached;
    for (QAccessibleInterface* node : nodes) {
        const Control* control = controlOf(qobject_cast<QWidget*>(node->object()));
        if (!control || node->state().invisible) continue;
        reached.insert(control->name());
        EXPECT_NE(node->role(), QAccessible::NoRole) << control->name();
        EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty()) << control->name();
    }
    for (Control* control : console.controls())
        if (window.widgetFor(control->name())->isVisible()) {
            EXPECT_TRUE(reached.contains(control->name())) << control->name() << " not in the tree";
        }

    // The names a listener hears, with the role that goes with them.
    struct Heard {
        const char* control;
        QString name;
        QAccessible::Role role;
        bool described = true;
    };
    const Heard cases[] = {
        {"HScroll8", "Sparrow, how often", QAccessible::ScrollBar},
        {"HScroll30", "Clock Chimes, how often", QAccessible::ScrollBar},
        {"HScroll3", "Random volume", QAccessible::ScrollBar},
        {"scrlVol", "Background volume", QAccessible::ScrollBar},
        {"Check6", "River Birds", QAccessible::CheckBox},
        {"Command4", "Storm", QAccessible::Button, false}, // described by the preset panel
        {"Command24", "Bank 2", QAccessible::Button},
        {"Command21", "Back to the console", QAccessible::Button},
        {"Label8", "Random Sound Frequency", QAccessible::StaticText, false},
        {"Text1", "Alarm time", QAccessible::EditableText},
    };
    for (const auto& heard : cases) {
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(window.widgetFor(heard.control));
        ASSERT_NE(node, nullptr) << heard.control;
        EXPECT_EQ(node->text(QAccessible::Name), heard.name) << heard.control;
        EXPECT_EQ(node->role(), heard.role) << heard.control;
        if (heard.described) {
            EXPECT_FALSE(node->text(QAccessible::Description).isEmpty()) << heard.control;
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.widgetFor("Command1"))
                  ->text(QAccessible::Description),
              "Quit")
        << "a button's tool tip describes it";

    // A label showing a value is read with it, and follows it.
    console.get(Ctl::Clock).setCaption("07:30:00");
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(window.widgetFor("Label11"))->text(QAccessible::Name),
        "Time 07:30:00");
}

TEST_F(ConsoleAccessibilityTest, TabVisitsTheControlsRowByRowFromLeftToRight) {
    const auto order = tabOrder();
    // Every control that takes the focus is visited once.
    std::multiset<std::string> visited;
    for (const Control* control : order)
        visited.insert(control->name());
    for (Control* control : console.controls()) {
        QWidget* widget = window.widgetFor(control->name());
        EXPECT_EQ(visited.count(control->name()), takesTab(widget) ? 1U : 0U) << control->name();
    }
    // Reading order: no control comes after one it stands wholly above, and within a row (each
    // one's centre inside the other's height) the next stands to the right.
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Rect a = order[i - 1]->place();
        const Rect b = order[i]->place();
        const auto centre = [](Rect r) { return r.top + r.height / 2; };
        const auto within = [](int y, Rect r) { return y >= r.top && y <= r.top + r.height; };
        EXPECT_FALSE(b.top + b.height < centre(a))
            << order[i]->name() << " stands above " << order[i - 1]->name();
        if (within(centre(a), b) && within(centre(b), a)) {
            EXPECT_GE(b.left, a.left) << order[i]->name() << " left of " << order[i - 1]->name();
        }
    }
    // The channel grid is read across, River Birds (a few twips higher) in its row; the bottom
    // row ends with the alarm time and the buttons.
    const auto names = namesIn(order);
    const auto runOf = [&](std::vector<std::string> run) {
        const auto at = std::search(names.begin(), names.end(), run.begin(), run.end());
        return at != names.end();
    };
    EXPECT_TRUE(runOf({"Check1", "Check5", "Check9"}));
    EXPECT_TRUE(runOf({"Check2", "Check6", "Check10"}));
    EXPECT_TRUE(runOf({"Command13", "Command14", "Command15", "Command16", "HScroll3"}));
    EXPECT_TRUE(runOf({"Text1", "Command2", "Command3", "Command20", "Command1"}));

    // A real Tab from the first control walks the same way.
    QWidget* first = window.widgetFor(order.front()->name());
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(controlOf(QApplication::focusWidget()), order[1]);
}

TEST_F(ConsoleAccessibilityTest, SpaceTicksTheFocusedBoxAndAnArrowMovesTheFocusedSlider) {
    CheckBox& surf = channel(console, "Surf").box;
    auto* box = qobject_cast<QCheckBox*>(window.widgetFor(surf.name()));
    int ticks = 0;
    surf.changed.connect([&] { ++ticks; });
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(surf.value(), 1);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_EQ(ticks, 1);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(surf.value(), 0);

    Slider& sparrow = randomSound(console, "Sparrow").slider;
    auto* bar = qobject_cast<QScrollBar*>(window.widgetFor(sparrow.name()));
    ASSERT_NE(bar, nullptr);
    int changes = 0;
    sparrow.changed.connect([&] { ++changes; });
    sparrow.setValue(1000);
    changes = 0;
    bar->setFocus();
    ASSERT_TRUE(bar->focusPolicy() & Qt::TabFocus) << "Tab reaches a slider";
    ASSERT_TRUE(bar->hasFocus());
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(sparrow.value(), 1000 + sparrow.smallStep());
    EXPECT_EQ(bar->value(), sparrow.value());
    EXPECT_EQ(changes, 1);
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(sparrow.value(), 1000 - sparrow.smallStep());
    QTest::keyClick(bar, Qt::Key_PageUp);
    EXPECT_EQ(sparrow.value(), 1000 - sparrow.smallStep() + sparrow.largeStep());
}

TEST_F(ConsoleAccessibilityTest, EveryMenuHasLettersOfItsOwnAndTheCaptionsStay) {
    // The letter Qt underlines: the character after a single "&".
    const auto letterOf = [](const QString& text) -> QChar {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&') continue;
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            return text[i + 1].toLower();
        }
        return {};
    };
    const auto checkLetters = [&](const QList<QAction*>& actions, const std::string& where) {
        std::map<QChar, QString> taken;
        for (QAction* action : actions) {
            if (action->isSeparator() || action->text().isEmpty()) continue;
            const MenuEntry* entry = console.findMenu(action->objectName().toStdString());
            ASSERT_NE(entry, nullptr);
            QString shown = action->text();
            EXPECT_EQ(shown.remove('&').toStdString(), entry->caption());
            const QChar letter = letterOf(action->text());
            ASSERT_FALSE(letter.isNull()) << entry->caption() << " has no accelerator";
            EXPECT_FALSE(taken.contains(letter))
                << where << ": " << entry->caption() << " and " << taken[letter].toStdString()
                << " share a letter";
            taken[letter] = action->text();
        }
    };
    checkLetters(window.menuBar()->actions(), "menu bar");
    for (QAction* top : window.menuBar()->actions())
        if (top->menu()) checkLetters(top->menu()->actions(), top->text().toStdString());
    EXPECT_EQ(window.actionFor("Menu")->text(), "&File");
    // "Export Soundscape..." comes first and takes the E; Exit takes the X, as is usual.
    EXPECT_EQ(window.actionFor("export")->text(), "&Export Soundscape...");
    EXPECT_EQ(window.actionFor("ex")->text(), "E&xit");

    // A caption the program changes keeps its letter.
    console.menu(Menu::AlarmOn).setCaption("Alarm On (07:30)");
    EXPECT_EQ(letterOf(window.actionFor("alon")->text()), letterOf("&Alarm On"));
}

} // namespace
} // namespace sylvane::ui
