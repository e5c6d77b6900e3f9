// Opens the spell-check decorator's menu on a misspelled word and prints the
// menu's entries, one a line, as UTF-8: what a user of the process's locale
// sees.
#include <LexornWidgets/spellcheckdecorator.h>

#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("xqzzyv"));
    new Lexorn::SpellCheckDecorator(&edit);
    edit.resize(400, 200);
    edit.show();

    QStringList entries;
    QTimer::singleShot(0, [&entries] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    entries.append(action->text());
            }
            menu->close();
        }
    });
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(2);
    const QPoint inWord = edit.cursorRect(cursor).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inWord, edit.viewport()->mapToGlobal(inWord));
    QApplication::sendEvent(edit.viewport(), &event);

    std::fputs(entries.join(QLatin1Char('\n')).toUtf8().constData(), stdout);
    return entries.isEmpty() ? 1 : 0;
}
