/*
 * Chooses one accelerator letter per menu caption and writes it into the Qt menu text.
 * chooseAccelerators walks the captions in order with one shared set of taken letters, so the
 * order of the captions decides who gets which letter.
 */
#include "ui/menu_accelerators.h"

#include <set>

namespace sylvane::ui {
namespace {

bool startsWord(const QString& caption, qsizetype i) {
    return i == 0 || !caption[i - 1].isLetterOrNumber();
}

QChar firstFree(const QString& caption, const std::set<QChar>& taken, bool wordStartsOnly) {
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar letter = caption[i].toLower();
        // Letters are compared in lower case, so "F" and "f" count as one letter.
        if (!letter.isLetterOrNumber() || taken.contains(letter)) continue;
        if (wordStartsOnly && !startsWord(caption, i)) continue;
        return letter;
    }
    return {};
}

} // namespace

std::vector<QChar> chooseAccelerators(const std::vector<QString>& captions) {
    std::set<QChar> taken;
    std::vector<QChar> letters;
    for (const QString& caption : captions) {
        QChar letter = firstFree(caption, taken, true);
        // For example, with "File" then "Format", "File" takes f; f is taken for "Format" at its
        // word start, so the second pass gives it o.
        if (letter.isNull()) letter = firstFree(caption, taken, false);
        if (!letter.isNull()) taken.insert(letter);
        letters.push_back(letter);
    }
    return letters;
}

QString withAccelerator(const QString& caption, QChar letter) {
    QString text;
    bool placed = letter.isNull();
    for (QChar c : caption) {
        if (c == '&') {
            text += "&&";
            continue;
        }
        if (!placed && c.toLower() == letter) {
            text += '&';
            placed = true;
        }
        text += c;
    }
    return text;
}

} // namespace sylvane::ui
