#include <QtCore/QObject>

// A valid Qt plug-in whose root object is not a spelling backend: the Loader
// must load it, find no Client interface and skip it.
class NotABackend : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "orvel.lexorn.test.NotABackend")
public:
    using QObject::QObject;
};

#include "notabackend.moc"
