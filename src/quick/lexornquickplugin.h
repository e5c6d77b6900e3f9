#ifndef LEXORNQUICKPLUGIN_H
#define LEXORNQUICKPLUGIN_H

#include <QtQml/QQmlExtensionPlugin>

// Registers the types of the QML module "orvel.lexorn" 1.0.
class LexornQuickPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid_old FILE "lexornquickplugin.json")

public:
    void registerTypes(const char *uri) override;
};

#endif
