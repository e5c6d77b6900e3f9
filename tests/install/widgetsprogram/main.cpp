#include <LexornWidgets/highlighter.h>
#include <LexornWidgets/spellcheckdecorator.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

#include <cstdio>

// Decorates an edit through the installed library: the decorator must give
// the edit a highlighter on its document, which flags a misspelling
// whenever a dictionary was found.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextEdit edit;
    auto *decorator = new Lexorn::SpellCheckDecorator(&edit);
    Lexorn::Highlighter *highlighter = decorator->highlighter();
    if (!highlighter || highlighter->document() != edit.document()) {
        std::fprintf(stderr, "decoratededit: the edit has no highlighter\n");
        return 1;
    }
    if (highlighter->spellCheckerFound() && !highlighter->isWordMisspelled(QStringLiteral("wrold"))) {
        std::fprintf(stderr, "decoratededit: \"wrold\" passes as correct\n");
        return 1;
    }
    return 0;
}
