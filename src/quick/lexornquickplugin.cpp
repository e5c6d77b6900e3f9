/*
 * Makes the highlighter and the settings available to QML as creatable types, both in version 1.0.
 */
#include "lexornquickplugin.h"

#include "spellcheckhighlighter.h"

#include <LexornCore/settings.h>

#include <QtQml/qqml.h>

void LexornQuickPlugin::registerTypes(const char *uri)
{
    qmlRegisterType<SpellcheckHighlighter>(uri, 1, 0, "SpellcheckHighlighter");
    qmlRegisterType<Lexorn::Settings>(uri, 1, 0, "Settings");
}
