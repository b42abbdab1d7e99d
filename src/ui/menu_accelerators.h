// Keyboard accelerators for menus: the letter underlined in each caption (Alt+F opens "File").
// The letters are chosen in the menu's order, no two alike in one menu: the first letter of a word
// not yet taken, else any letter not yet taken. Only the Qt text carries the "&"; the captions
// of the menu entries stay as they are.
#pragma once

#include <QChar>
#include <QString>
#include <vector>

namespace sylvane::ui {

// One letter (lower case) per caption, or a null QChar where every letter is taken.
std::vector<QChar> chooseAccelerators(const std::vector<QString>& captions);

// The caption as Qt menu text: a literal "&" doubled, and "&" before the first occurrence of the
// letter (in either case); unchanged but for the doubling if the letter is null or absent.
QString withAccelerator(const QString& caption, QChar letter);

} // namespace sylvane::ui
