// Prints, as UTF-8 lines "where: text", texts of the widgets library as a
// user of the process's locale sees them: the entries of the spell-check
// decorator's menu on a misspelled word, and texts of the spell-check and
// settings dialogs.
#include <LexornCore/backgroundchecker.h>
#include <LexornWidgets/configdialog.h>
#include <LexornWidgets/dialog.h>
#include <LexornWidgets/spellcheckdecorator.h>

#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

#include <cstdio>

// Collects all lines first and prints them at the end. A text whose menu or widget is not found
// leaves its line out without an error, and the comparing test notices the gap.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList lines;

    QTextEdit edit;
    edit.setPlainText(QStringLiteral("xqzzyv"));
    new Lexorn::SpellCheckDecorator(&edit);
    edit.resize(400, 200);
    edit.show();
    // Queued before the event is sent, because a menu run with exec() holds sendEvent() in an
    // event loop of its own. The timer fires inside that loop, reads the open menu and closes it,
    // which lets sendEvent() return.
    QTimer::singleShot(0, [&lines] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    lines.append(QStringLiteral("menu: ") + action->text());
            }
            menu->close();
        }
    });
    // Position 2 lies inside the six-letter word, so the click lands on it. cursorRect() uses
    // viewport coordinates, which is why the event goes to the viewport.
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(2);
    const QPoint inWord = edit.cursorRect(cursor).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inWord, edit.viewport()->mapToGlobal(inWord));
    QApplication::sendEvent(edit.viewport(), &event);

    Lexorn::BackgroundChecker checker;
    Lexorn::Dialog dialog(&checker, nullptr);
    lines.append(QStringLiteral("dialog: ") + dialog.windowTitle());
    // Looked up by object name, so renaming the widget loses this line.
    if (auto *button = dialog.findChild<QAbstractButton *>(QStringLiteral("m_replaceBtn")))
        lines.append(QStringLiteral("dialog button: ") + button->text());

    Lexorn::ConfigDialog configDialog;
    lines.append(QStringLiteral("settings: ") + configDialog.windowTitle());
    if (auto *option = configDialog.findChild<QAbstractButton *>(QStringLiteral("optn_skipUppercase")))
        lines.append(QStringLiteral("settings option: ") + option->text());

    // Written as UTF-8 whatever the locale, because the test decodes it that way.
    std::fputs(lines.join(QLatin1Char('\n')).toUtf8().constData(), stdout);
    return 0;
}
