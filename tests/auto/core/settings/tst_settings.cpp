/*
 * Tests Settings, the object that applications and QML use to reach the process-wide store. First
 * come its meta-object, whose names and order are part of the interface, and the static defaults.
 * The remaining tests change one setting at a time and check the new value, the exact order of
 * signals and the modified flag. Many use a second Settings object, since it must show the new
 * value without emitting anything. init() empties the storage before each test, because the store
 * outlives the tests.
 */
#include "freshsettings.h"
#include "lexorntest.h"
#include "signalrecorder.h"

#include <LexornCore/settings.h>

#include <QtCore/QLocale>
#include <QtCore/QMetaMethod>
#include <QtCore/QMetaProperty>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtTest/QSignalSpy>

#include <algorithm>
#include <iterator>

using Lexorn::Loader;
using Lexorn::Settings;

namespace {

const QString modifiedChanged = QStringLiteral("modifiedChanged");

// Gives the form in which the store returns an ignore list: sorted, each word once. The list is
// taken by value, so the caller's own order survives for comparison.
QStringList sortedUnique(QStringList words)
{
    words.sort();
    words.removeDuplicates();
    return words;
}

} // namespace

class tst_Settings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void metaObjectInterface();
    void staticDefaults();
    void freshStoreTakesStaticDefaults();

    void optionSetters_data();
    void optionSetters();
    void skipUppercaseIsNegatedCheckUppercase();
    void ignoreList_data();
    void ignoreList();
    void preferredLanguages();
    void defaultLanguage_data();
    void defaultLanguage();
    void defaultClient();
    void save_data();
    void save();
    void dictionaryModelIsMadeOnceAndOwned();
};

void tst_Settings::initTestCase()
{
    QVERIFY(Loader::openLoader());
    // The exact lists matter: defaultClient() needs "Test" to be the one backend, and
    // defaultLanguage() needs de_DE and en_US to be served and xx_XX not to be.
    QCOMPARE(Loader::openLoader()->clients(), QStringList {QStringLiteral("Test")});
    QCOMPARE(Loader::openLoader()->languages(),
             (QStringList {QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("fr_FR")}));
}

void tst_Settings::init()
{
    resetToFreshSettings();
}

void tst_Settings::metaObjectInterface()
{
    // QML documents and widgets bind to these by name, and tools rely on the order.
    const QMetaObject &meta = Settings::staticMetaObject;
    QCOMPARE(meta.className(), "Lexorn::Settings");
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);

    // In declaration order, which is the order of the method indexes. Inserting or moving a signal
    // shifts the indexes behind it and fails this test.
    const QStringList expectedSignals = {
        QStringLiteral("skipUppercaseChanged"),
        QStringLiteral("autodetectLanguageChanged"),
        QStringLiteral("backgroundCheckerEnabledChanged"),
        QStringLiteral("defaultClientChanged"),
        QStringLiteral("defaultLanguageChanged"),
        QStringLiteral("preferredLanguagesChanged"),
        QStringLiteral("skipRunTogetherChanged"),
        QStringLiteral("checkerEnabledByDefaultChanged"),
        QStringLiteral("currentIgnoreListChanged"),
        modifiedChanged,
    };
    QStringList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // The signals carry no arguments, so a receiver has to read the new value back through the
        // getter.
        QCOMPARE(method.parameterCount(), 0);
        QCOMPARE(method.returnType(), int(QMetaType::Void));
        methods.append(QString::fromLatin1(method.methodSignature()));
        // There are 10 signals, so own methods 0 to 9 must be signals and number 10 is save(). It
        // has to be an invokable method and not a slot, as the method type tells the two apart.
        if (i - meta.methodOffset() < expectedSignals.size())
            QCOMPARE(method.methodType(), QMetaMethod::Signal);
        else
            QCOMPARE(method.methodType(), QMetaMethod::Method);
    }
    QStringList expectedMethods;
    for (const QString &signal : expectedSignals)
        expectedMethods.append(signal + QStringLiteral("()"));
    expectedMethods.append(QStringLiteral("save()"));
    QCOMPARE(methods, expectedMethods);

    struct Property {
        const char *name;
        const char *type;
        const char *notify; // null for none
        bool writable;
    };
    // Listed in index order, like the signals, but that order differs from theirs: defaultLanguage
    // comes eighth here, while its signal is fifth. The client has a signal and no property.
    const Property expectedProperties[] = {
        {"skipUppercase", "bool", "skipUppercaseChanged", true},
        {"autodetectLanguage", "bool", "autodetectLanguageChanged", true},
        {"backgroundCheckerEnabled", "bool", "backgroundCheckerEnabledChanged", true},
        {"checkerEnabledByDefault", "bool", "checkerEnabledByDefaultChanged", true},
        {"skipRunTogether", "bool", "skipRunTogetherChanged", true},
        {"currentIgnoreList", "QStringList", "currentIgnoreListChanged", true},
        {"preferredLanguages", "QStringList", "preferredLanguagesChanged", true},
        {"defaultLanguage", "QString", "defaultLanguageChanged", true},
        {"dictionaryModel", "QAbstractListModel*", nullptr, false},
        {"modified", "bool", "modifiedChanged", false},
    };
    // Checked before the loop so that an added property fails here, and so that the loop does not
    // run past the properties the class has.
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), int(std::size(expectedProperties)));
    for (int i = 0; i < int(std::size(expectedProperties)); ++i) {
        const Property &expected = expectedProperties[i];
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        QCOMPARE(property.name(), expected.name);
        QCOMPARE(property.typeName(), expected.type);
        QCOMPARE(property.isWritable(), expected.writable);
        QCOMPARE(property.hasNotifySignal(), expected.notify != nullptr);
        if (expected.notify)
            QCOMPARE(property.notifySignal().name(), QByteArray(expected.notify));
        // A property either notifies or is constant, never neither, because QML bindings warn
        // about properties that are not constant and cannot notify. Only dictionaryModel is
        // constant, as an object keeps the same model.
        QCOMPARE(property.isConstant(), expected.notify == nullptr);
    }
}

void tst_Settings::staticDefaults()
{
    QCOMPARE(Settings::defaultSkipUppercase(), false);
    QCOMPARE(Settings::defaultAutodetectLanguage(), true);
    QCOMPARE(Settings::defaultBackgroundCheckerEnabled(), true);
    QCOMPARE(Settings::defaultCheckerEnabledByDefault(), false);
    QCOMPARE(Settings::defauktSkipRunTogether(), true);
    // Depends on the machine that runs the test, so this default need not be a language that the
    // backends serve.
    QCOMPARE(Settings::defaultDefaultLanguage(), QLocale::system().name());
    QCOMPARE(Settings::defaultPreferredLanguages(), QStringList());

    const QStringList ignoreList = Settings::defaultIgnoreList();
    QCOMPARE(ignoreList.size(), 15);
    // Duplicates would make the list 15 entries long with fewer distinct words, and the store
    // would then hold a shorter list than the default.
    QCOMPARE(sortedUnique(ignoreList).size(), 15);
    for (const QString &word : ignoreList)
        QVERIFY2(!word.isEmpty() && word.trimmed() == word, qPrintable(word));
}

void tst_Settings::freshStoreTakesStaticDefaults()
{
    // The store has no defaults of its own: an empty storage reads as the statics.
    const Settings settings;
    QCOMPARE(settings.skipUppercase(), Settings::defaultSkipUppercase());
    // The store keeps this option the other way round, so its default is the negation.
    QCOMPARE(settingsStore()->checkUppercase(), !Settings::defaultSkipUppercase());
    QCOMPARE(settings.autodetectLanguage(), Settings::defaultAutodetectLanguage());
    QCOMPARE(settings.backgroundCheckerEnabled(), Settings::defaultBackgroundCheckerEnabled());
    QCOMPARE(settings.checkerEnabledByDefault(), Settings::defaultCheckerEnabledByDefault());
    QCOMPARE(settings.skipRunTogether(), Settings::defauktSkipRunTogether());
    QCOMPARE(settings.defaultLanguage(), Settings::defaultDefaultLanguage());
    QCOMPARE(settings.preferredLanguages(), Settings::defaultPreferredLanguages());
    // The store sorts the list and removes duplicates, while the static function may return the
    // words in any order.
    QCOMPARE(settings.currentIgnoreList(), sortedUnique(Settings::defaultIgnoreList()));
    QCOMPARE(settings.defaultClient(), QString());
    QCOMPARE(settings.modified(), false);
}

void tst_Settings::optionSetters_data()
{
    // The property name drives both setProperty() and property(), so one test body covers the five
    // bool options.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("signal");

    QTest::newRow("skipUppercase") << QByteArray("skipUppercase") << QStringLiteral("skipUppercaseChanged");
    QTest::newRow("autodetectLanguage") << QByteArray("autodetectLanguage")
                                        << QStringLiteral("autodetectLanguageChanged");
    QTest::newRow("backgroundCheckerEnabled")
        << QByteArray("backgroundCheckerEnabled") << QStringLiteral("backgroundCheckerEnabledChanged");
    QTest::newRow("checkerEnabledByDefault")
        << QByteArray("checkerEnabledByDefault") << QStringLiteral("checkerEnabledByDefaultChanged");
    QTest::newRow("skipRunTogether") << QByteArray("skipRunTogether") << QStringLiteral("skipRunTogetherChanged");
}

void tst_Settings::optionSetters()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, signal);

    Settings settings;
    Settings other;
    SignalRecorder recorder(&settings);
    SignalRecorder otherRecorder(&other);
    // Read from the object instead of being written into the test data, since the defaults differ:
    // autodetectLanguage starts true, skipUppercase false.
    const bool initial = settings.property(property).toBool();

    // QObject::setProperty() returns true for a declared, writable property with a convertible
    // value, whether or not the setter changed anything. The signals tell the difference.
    QVERIFY(settings.setProperty(property, !initial));
    QCOMPARE(recorder.take(), (QStringList {signal, modifiedChanged}));
    QCOMPARE(settings.property(property).toBool(), !initial);
    QVERIFY(settings.modified());

    // Same store, but the change was not made through the other object.
    QCOMPARE(other.property(property).toBool(), !initial);
    QCOMPARE(otherRecorder.take(), QStringList());

    // Setting the value it already has must be silent, or a two-way binding could keep triggering
    // itself.
    QVERIFY(settings.setProperty(property, !initial));
    QCOMPARE(recorder.take(), QStringList());

    QVERIFY(settings.setProperty(property, initial));
    // Returning to the first value counts as a change like any other. modifiedChanged is emitted
    // again although modified() stays true, and the flag is not cleared by undoing an edit.
    QCOMPARE(recorder.take(), (QStringList {signal, modifiedChanged}));
    QCOMPARE(settings.property(property).toBool(), initial);
    QCOMPARE(otherRecorder.take(), QStringList());
}

void tst_Settings::skipUppercaseIsNegatedCheckUppercase()
{
    Settings settings;
    SignalRecorder recorder(&settings);

    settings.setSkipUppercase(true);
    // Skipping words in upper case is the same as not checking them, so true on this side is false
    // in the store.
    QCOMPARE(settingsStore()->checkUppercase(), false);
    QCOMPARE(settings.skipUppercase(), true);
    // Discards the signals of the setter, so that the check below sees only what the store's own
    // change causes.
    recorder.take();

    // Read through at every call; a change made on the store itself is not signalled.
    QVERIFY(settingsStore()->setCheckUppercase(true));
    QCOMPARE(settings.skipUppercase(), false);
    QCOMPARE(recorder.take(), QStringList());
}

void tst_Settings::ignoreList_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<bool>("changes");

    // init() has emptied the storage, so the current list is the default one in its sorted form.
    // Setting exactly that is the one input here that is no change.
    const QStringList builtIn = sortedUnique(Settings::defaultIgnoreList());
    QStringList reversed = builtIn;
    std::reverse(reversed.begin(), reversed.end());

    QTest::newRow("new sorted list") << QStringList {QStringLiteral("alpha"), QStringLiteral("beta")} << true;
    QTest::newRow("new unsorted list") << QStringList {QStringLiteral("beta"), QStringLiteral("alpha")} << true;
    QTest::newRow("new list with duplicates")
        << QStringList {QStringLiteral("alpha"), QStringLiteral("alpha"), QStringLiteral("beta")} << true;
    QTest::newRow("stored list") << builtIn << false;
    // Signalled as a change although the store ends up with the same words, because the input is
    // compared as given, before sorting.
    QTest::newRow("stored words in another order") << reversed << true;
    // mid(0, 1) is a list of just the first word, so that word appears at both ends of the input.
    QTest::newRow("stored words with a duplicate") << (builtIn + builtIn.mid(0, 1)) << true;
    QTest::newRow("empty list") << QStringList() << true;
}

void tst_Settings::ignoreList()
{
    QFETCH(QStringList, input);
    QFETCH(bool, changes);

    Settings settings;
    SignalRecorder recorder(&settings);
    const QStringList changedSignals {QStringLiteral("currentIgnoreListChanged"), modifiedChanged};

    QVERIFY(settings.setProperty("currentIgnoreList", input));
    // The setter's own signal comes first and modifiedChanged second, the reverse of the order for
    // the preferred languages.
    QCOMPARE(recorder.take(), changes ? changedSignals : QStringList());
    QCOMPARE(settings.modified(), changes);
    QCOMPARE(settings.currentIgnoreList(), sortedUnique(input));

    // Compared with the sorted stored list: input that is not sorted and
    // unique counts as a change every time it is set.
    settings.setCurrentIgnoreList(input);
    // After "beta", "alpha" the store holds "alpha", "beta". Setting "beta", "alpha" again differs
    // from that and signals once more, while a second "alpha", "beta" is equal and stays silent.
    QCOMPARE(recorder.take(), input != sortedUnique(input) ? changedSignals : QStringList());
    QCOMPARE(settings.currentIgnoreList(), sortedUnique(input));
}

void tst_Settings::preferredLanguages()
{
    Settings settings;
    SignalRecorder recorder(&settings);
    const QStringList languages {QStringLiteral("fr_FR"), QStringLiteral("de_DE")};
    // Here modifiedChanged comes first, unlike for the other settings. Receivers of it can already
    // be running before preferredLanguagesChanged is emitted.
    const QStringList changedSignals {modifiedChanged, QStringLiteral("preferredLanguagesChanged")};

    settings.setPreferredLanguages(languages);
    QCOMPARE(recorder.take(), changedSignals);
    QCOMPARE(settings.preferredLanguages(), languages);
    QVERIFY(settings.modified());

    settings.setPreferredLanguages(languages);
    QCOMPARE(recorder.take(), QStringList());

    // Order is part of the value: the same two codes swapped count as a change and are stored as
    // given, with no sorting as in the ignore list.
    const QStringList reordered {languages.at(1), languages.at(0)};
    settings.setPreferredLanguages(reordered);
    QCOMPARE(recorder.take(), changedSignals);
    QCOMPARE(settings.preferredLanguages(), reordered);

    // Not checked against the backends.
    settings.setPreferredLanguages({QStringLiteral("xx_XX")});
    QCOMPARE(recorder.take(), changedSignals);
    QCOMPARE(settings.preferredLanguages(), QStringList {QStringLiteral("xx_XX")});
}

void tst_Settings::defaultLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Each language can have an ignore list of its own in the storage, so switching the language
    // may switch that list as well, and then its signal is due too.
    QTest::addColumn<QStringList>("storedIgnoreList"); // empty: none stored
    QTest::addColumn<QStringList>("changedSignals"); // empty: refused

    const QString languageChanged = QStringLiteral("defaultLanguageChanged");
    const QString ignoreListChanged = QStringLiteral("currentIgnoreListChanged");

    QTest::newRow("served, same ignore list")
        << QStringLiteral("de_DE") << QStringList() << QStringList {languageChanged, modifiedChanged};
    QTest::newRow("served, with an ignore list of its own")
        << QStringLiteral("de_DE") << QStringList {QStringLiteral("Wort")}
        << QStringList {languageChanged, ignoreListChanged, modifiedChanged};
    // A list is stored for the unserved code on purpose: refusing the language must also keep its
    // ignore list from being loaded.
    QTest::newRow("not served") << QStringLiteral("xx_XX") << QStringList {QStringLiteral("Wort")} << QStringList();
    QTest::newRow("empty") << QString() << QStringList() << QStringList();
}

void tst_Settings::defaultLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, storedIgnoreList);
    QFETCH(QStringList, changedSignals);
    const bool served = !changedSignals.isEmpty();

    const QString start = QStringLiteral("en_US");
    // For de_DE the key is "ignore_de_DE". It is written after init() has restored the store and
    // before the language changes, so the list can reach the store only through the switch itself.
    if (!storedIgnoreList.isEmpty())
        LexornTest::storedSettings().setValue(QStringLiteral("ignore_") + language, storedIgnoreList);
    // The result is not checked, because the fresh default may already be en_US; the comparison
    // two lines down confirms the state instead.
    settingsStore()->setDefaultLanguage(start);
    settingsStore()->setModified(false);
    QCOMPARE(settingsStore()->defaultLanguage(), start);
    // What must remain when the new language has no list of its own or is refused.
    const QStringList startIgnoreList = settingsStore()->currentIgnoreList();

    Settings settings;
    Settings other;
    SignalRecorder recorder(&settings);
    SignalRecorder otherRecorder(&other);
    // Created after the switch to en_US, so that the setup is not counted.
    QSignalSpy configurationChanged(Loader::openLoader(), &Loader::configurationChanged);

    // A code the store refuses changes nothing and emits nothing.
    QVERIFY(settings.setProperty("defaultLanguage", language));
    // When both values change, the order is language, ignore list, modified.
    QCOMPARE(recorder.take(), changedSignals);
    QCOMPARE(settings.defaultLanguage(), served ? language : start);
    // The stored list "Wort" replaces the previous words and is not merged with them. A served
    // language without a stored list keeps the words in use.
    QCOMPARE(settings.currentIgnoreList(), served && !storedIgnoreList.isEmpty() ? storedIgnoreList : startIgnoreList);
    QCOMPARE(settings.modified(), served);
    // The loader announces the switch once, even when the ignore list changes along with the
    // language.
    QCOMPARE(configurationChanged.count(), served ? 1 : 0);
    QCOMPARE(otherRecorder.take(), QStringList());

    // Silent in every row, for two reasons: a served language is now the current one, and an
    // unserved one is refused again.
    settings.setDefaultLanguage(language);
    QCOMPARE(recorder.take(), QStringList());
}

void tst_Settings::defaultClient()
{
    Settings settings;
    SignalRecorder recorder(&settings);
    const QStringList changedSignals {QStringLiteral("defaultClientChanged"), modifiedChanged};
    // The client is not a property, so this test calls the functions directly instead of going
    // through setProperty().
    QCOMPARE(settings.clients(), QStringList {QStringLiteral("Test")});

    settings.setDefaultClient(QStringLiteral("Test"));
    QCOMPARE(recorder.take(), changedSignals);
    QCOMPARE(settings.defaultClient(), QStringLiteral("Test"));
    QVERIFY(settings.modified());

    // The store accepts the current backend again, and so it is signalled again.
    settings.setDefaultClient(QStringLiteral("Test"));
    QCOMPARE(recorder.take(), changedSignals);

    // Names are matched by case, so "test" is no backend. Both calls are refused, emit nothing and
    // leave "Test" in place.
    settings.setDefaultClient(QStringLiteral("test"));
    settings.setDefaultClient(QString());
    QCOMPARE(recorder.take(), QStringList());
    QCOMPARE(settings.defaultClient(), QStringLiteral("Test"));
}

void tst_Settings::save_data()
{
    QTest::addColumn<bool>("changeFirst");

    QTest::newRow("nothing modified") << false;
    QTest::newRow("after a change") << true;
}

void tst_Settings::save()
{
    QFETCH(bool, changeFirst);

    Settings settings;
    Settings other;
    if (changeFirst)
        settings.setSkipRunTogether(false);
    SignalRecorder recorder(&settings);
    SignalRecorder otherRecorder(&other);

    // Called by name, as QML does. invokeMethod() returns false if save() is no longer invokable.
    QVERIFY(QMetaObject::invokeMethod(&settings, "save"));
    // Emitted by every save, even when nothing was modified, so a receiver must read modified()
    // and not assume that it flipped.
    QCOMPARE(recorder.take(), QStringList {modifiedChanged});
    // The other object shares the saved store but is not told, so its receivers do not learn that
    // modified() is false again.
    QCOMPARE(otherRecorder.take(), QStringList());
    QCOMPARE(settings.modified(), false);

    // QSettings cannot be copied; this relies on C++17 building the returned object in place.
    const QSettings storage = LexornTest::storedSettings();
    // An option left at its default may or may not be written.
    QCOMPARE(storage.value(QStringLiteral("skipRunTogether"), Settings::defauktSkipRunTogether()).toBool(),
             !changeFirst);
}

void tst_Settings::dictionaryModelIsMadeOnceAndOwned()
{
    // Allocated on the heap so that the test can delete it before its end and watch the model go
    // with it.
    auto settings = new Settings;
    // No model exists until one is asked for, so an object used just for its options does not pay
    // for one.
    QCOMPARE(settings->findChild<QAbstractListModel *>(), nullptr);

    QPointer<QAbstractListModel> model = settings->dictionaryModel();
    QVERIFY(model);
    QCOMPARE(model->metaObject()->className(), "Lexorn::DictionaryModel");
    // The parent is what ties the model's lifetime to the Settings object; callers must not delete
    // the model or keep it longer.
    QCOMPARE(model->parent(), settings);
    // A second call and the property read must both give the first model, since the property is
    // declared constant.
    QCOMPARE(settings->dictionaryModel(), model.data());
    QCOMPARE(settings->property("dictionaryModel").value<QAbstractListModel *>(), model.data());

    // Each object has a model of its own.
    Settings other;
    QVERIFY(other.dictionaryModel() != model);

    delete settings;
    // QPointer turns null when its object is destroyed, which shows that deleting the parent
    // deleted the model.
    QVERIFY(model.isNull());
}

LEXORN_TEST_MAIN(tst_Settings)

#include "tst_settings.moc"
