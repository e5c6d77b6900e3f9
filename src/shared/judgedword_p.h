#ifndef LEXORN_JUDGEDWORD_P_H
#define LEXORN_JUDGEDWORD_P_H

// What the context menus of both as-you-type highlighters act on: the word
// at a position of the document, judged as the block pass judges it, so that
// a menu offers suggestions exactly for what is underlined.
//
// Like LanguageCache, this is compiled into each deliverable on its own, in
// the namespace LEXORN_ASYOUTYPE_NAMESPACE names (or the global one).

#include <QtCore/QString>
#include <QtCore/QStringList>

class QTextCursor;

namespace Lexorn {
class Speller;
} // namespace Lexorn

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
namespace LEXORN_ASYOUTYPE_NAMESPACE {
#endif

struct JudgedWord {
    // The word at the position of cursor (its selection aside): the token of
    // the block pass's word tokenizer that holds the position, else the one
    // that ends there; empty when there is none. Its sentence is checked in
    // the language cached for it when sentences get languages of their own
    // (the speller's detection attribute, unless detectionDisabled),
    // otherwise in the language of speller. The word is misspelled when it
    // holds the position (or is one character long) and the block pass
    // underlines it: spell-checkable, not on the ignore list, in a checked
    // sentence and unknown to the dictionary of its sentence's language.
    static JudgedWord at(const QTextCursor &cursor, const Lexorn::Speller &speller, bool detectionDisabled);

    // The language the block pass found for the sentence at cursor's
    // position, or an empty string.
    static QString cachedLanguageAt(const QTextCursor &cursor);

    // The first max suggestions of speller for word, all of them when max is
    // negative.
    static QStringList suggestions(const Lexorn::Speller &speller, const QString &word, int max);

    bool isEmpty() const
    {
        return word.isEmpty();
    }

    int end() const
    {
        return start + int(word.size());
    }

    QString word;
    // Document position of the word's first code unit.
    int start = -1;
    // The code it is judged in; empty when its sentence is not checked.
    QString language;
    bool misspelled = false;
};

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
} // namespace LEXORN_ASYOUTYPE_NAMESPACE
#endif

#endif
