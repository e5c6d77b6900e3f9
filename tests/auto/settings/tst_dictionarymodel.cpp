/*
 * Checks the list model of dictionaries that a Settings object hands out, both as a view reads it
 * and as toggling a row writes back to the settings. Before each test init() puts the settings
 * store into one known state, and the test then builds its own Settings on top of it. The expected
 * rows come from a Speller's dictionary map, whose key order is also the expected row order. A
 * SignalRecorder on the Settings and a QSignalSpy on the model show which changes are announced,
 * and that refused ones stay silent.
 */
#include "freshsettings.h"
#include "lexorntest.h"
#include "signalrecorder.h"

#include <LexornCore/settings.h>
#include <LexornCore/speller.h>

#include <QtCore/QStringListModel>
#include <QtTest/QSignalSpy>

using Lexorn::Settings;

namespace {

// The last three numbers are written out here instead of being taken from the model, so
// renumbering its roles makes these tests fail. They are what code outside the model sees, next to
// the names checked in roleNames().
enum Role {
    DisplayRole = Qt::DisplayRole,
    CheckedRole = Qt::CheckStateRole,
    LanguageCodeRole = 257,
    IsPreferredRole = 258,
    IsDefaultRole = 259,
};

// This code is in initialPreferred too, while de_DE is in neither constant. That leaves de_DE as
// the row the toggle tests can start from unchecked.
const QString initialDefault = QStringLiteral("en_US");
// Deliberately not in display-name order.
const QStringList initialPreferred {QStringLiteral("fr_FR"), QStringLiteral("en_US")};

// Display name to code of every served language, as the rows must show them.
QMap<QString, QString> availableDictionaries()
{
    return Lexorn::Speller(QString()).availableDictionaries();
}

// The codes of @p codes in the order of their display names.
QStringList inDisplayNameOrder(const QStringList &codes)
{
    // The loop runs over the map's values, which QMap yields sorted by key, here the display name.
    // A code that no dictionary serves is therefore dropped from the result, whatever its place in
    // the input.
    QStringList ordered;
    for (const QString &code : availableDictionaries())
        if (codes.contains(code))
            ordered.append(code);
    return ordered;
}

// Returns -1 for a code without a row. QAbstractItemModel::index() turns such a row into an
// invalid index, so a caller that needs a real row has to check for it.
int rowOf(const QAbstractItemModel *model, const QString &code)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(LanguageCodeRole).toString() == code)
            return row;
    }
    return -1;
}

} // namespace

// QtTest calls initTestCase() once at the start and init() before each test function, again for
// each of its data rows. A slot ending in _data fills the table for the slot of the same name
// without the ending.
class TestDictionaryModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void metaObject();
    void rows();
    void roleNames();
    void rowData();
    void rolesWithoutValue_data();
    void rolesWithoutValue();
    void indexesOfNoRow();
    void setDataToggles_data();
    void setDataToggles();
    void setDataRefusesOtherRoles_data();
    void setDataRefusesOtherRoles();
    void toggleKeepsUnservedPreferredCodes();
    void defaultFollowsSettings();
};

void TestDictionaryModel::initTestCase()
{
    // The later tests name these codes outright and toggle de_DE, so a different set of backends
    // has to stop the run here instead of surfacing as puzzling failures further on.
    QCOMPARE(Lexorn::Loader::openLoader()->languages(),
             (QStringList {QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("fr_FR")}));
}

void TestDictionaryModel::init()
{
    resetToFreshSettings();
    if (settingsStore()->defaultLanguage() != initialDefault)
        QVERIFY(settingsStore()->setDefaultLanguage(initialDefault));
    settingsStore()->setPreferredLanguages(initialPreferred);
    // Has to come last, since storing the languages above may itself count as a modification.
    settingsStore()->setModified(false);
}

void TestDictionaryModel::metaObject()
{
    Settings settings;
    const QMetaObject *meta = settings.dictionaryModel()->metaObject();
    QCOMPARE(meta->className(), "Lexorn::DictionaryModel");
    QCOMPARE(meta->superClass(), &QAbstractListModel::staticMetaObject);
    // Equal count and offset mean that the class adds no signal, slot or invokable of its own to
    // those of QAbstractListModel. The next line asks the same of properties.
    QCOMPARE(meta->methodCount(), meta->methodOffset());
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
}

void TestDictionaryModel::rows()
{
    Settings settings;
    const QAbstractItemModel *model = settings.dictionaryModel();
    const QMap<QString, QString> available = availableDictionaries();

    QCOMPARE(model->rowCount(), available.size());
    // A list model has no children, but this one is expected to give its full row count for a
    // valid parent as well. Code that walks the model as a tree would therefore find the same
    // number of rows below a row.
    QCOMPARE(model->rowCount(model->index(0, 0)), available.size());
    QCOMPARE(model->columnCount(), 1);

    int row = 0;
    // The iterator and the row advance together, so this pins the order of the rows as well as
    // their content.
    for (auto it = available.cbegin(); it != available.cend(); ++it, ++row) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(DisplayRole), QVariant(it.key()));
        QCOMPARE(index.data(LanguageCodeRole), QVariant(it.value()));
    }
}

void TestDictionaryModel::roleNames()
{
    Settings settings;
    const QHash<int, QByteArray> expected {
        {DisplayRole, "display"},         {CheckedRole, "checked"},     {LanguageCodeRole, "languageCode"},
        {IsPreferredRole, "isPreferred"}, {IsDefaultRole, "isDefault"},
    };
    // Compares the whole hash, so the default names of the base class, such as "decoration" and
    // "edit", must not be there.
    QCOMPARE(settings.dictionaryModel()->roleNames(), expected);
}

void TestDictionaryModel::rowData()
{
    Settings settings;
    const QAbstractItemModel *model = settings.dictionaryModel();
    // Without this, an empty model would pass, as the loop below would compare nothing.
    QVERIFY(model->rowCount() > 0);

    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString code = index.data(LanguageCodeRole).toString();
        // The check state is compared with a plain bool, not with a Qt::CheckState value.
        QCOMPARE(index.data(CheckedRole), QVariant(initialPreferred.contains(code)));
        QCOMPARE(index.data(IsDefaultRole), QVariant(code == initialDefault));
    }
}

void TestDictionaryModel::rolesWithoutValue_data()
{
    QTest::addColumn<int>("role");

    // This role has a name in roleNames() but no data: reading it gives an invalid QVariant, and
    // the checked role is the one that tells whether a language is preferred.
    QTest::newRow("isPreferred") << int(IsPreferredRole);
    QTest::newRow("decoration") << int(Qt::DecorationRole);
    QTest::newRow("edit") << int(Qt::EditRole);
    // Qt::UserRole is 256, one below LanguageCodeRole, and the last row asks for 260, one above
    // IsDefaultRole. Together they test both edges of the model's own roles.
    QTest::newRow("first user role") << int(Qt::UserRole);
    QTest::newRow("past isDefault") << int(IsDefaultRole) + 1;
}

void TestDictionaryModel::rolesWithoutValue()
{
    QFETCH(int, role);

    Settings settings;
    const QAbstractItemModel *model = settings.dictionaryModel();
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->index(row, 0).data(role), QVariant());
}

void TestDictionaryModel::indexesOfNoRow()
{
    Settings settings;
    QAbstractItemModel *model = settings.dictionaryModel();
    // The recorder and the spy are declared after the Settings, so they are destroyed before the
    // object they watch.
    SignalRecorder recorder(&settings);
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);

    // Another model with more rows, so that its indexes carry rows this one lacks.
    QStringListModel otherModel(QVector<QString>(model->rowCount() + 2, QStringLiteral("word")).toList());
    // Four ways to miss: no index at all, a row just past the end, which index() already turns
    // into an invalid index, a foreign index whose row number exists here, and a foreign one whose
    // row number does not. With three rows the last one is row 4 of a model of five.
    const QModelIndex indexes[] = {
        QModelIndex(),
        model->index(model->rowCount(), 0),
        otherModel.index(0, 0),
        otherModel.index(model->rowCount() + 1, 0),
    };
    for (const QModelIndex &index : indexes) {
        for (int role : {DisplayRole, CheckedRole, LanguageCodeRole, IsDefaultRole})
            QCOMPARE(model->data(index, role), QVariant());
        QVERIFY(!model->setData(index, true, CheckedRole));
    }
    QCOMPARE(dataChanged.count(), 0);
    QCOMPARE(recorder.take(), QStringList());
    QCOMPARE(settings.preferredLanguages(), initialPreferred);
}

void TestDictionaryModel::setDataToggles_data()
{
    QTest::addColumn<QVariant>("value");

    QTest::newRow("true") << QVariant(true);
    QTest::newRow("false") << QVariant(false);
    QTest::newRow("Qt::Checked") << QVariant(int(Qt::Checked));
    QTest::newRow("Qt::Unchecked") << QVariant(int(Qt::Unchecked));
    QTest::newRow("no value") << QVariant();
}

void TestDictionaryModel::setDataToggles()
{
    QFETCH(QVariant, value);

    Settings settings;
    QAbstractItemModel *model = settings.dictionaryModel();
    SignalRecorder recorder(&settings);
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
    const QModelIndex index = model->index(rowOf(model, QStringLiteral("de_DE")), 0);
    // Catches a missing de_DE row, for which rowOf() gives -1 and the index would be invalid.
    QVERIFY(index.isValid());
    QCOMPARE(index.data(CheckedRole), QVariant(false));

    // The value is not looked at: each call flips the row.
    for (const bool checked : {true, false}) {
        QVERIFY(model->setData(index, value, CheckedRole));
        QCOMPARE(index.data(CheckedRole), QVariant(checked));

        // The whole preferred list is stored again, in display-name order.
        const QStringList preferred =
            checked ? initialPreferred + QStringList {QStringLiteral("de_DE")} : initialPreferred;
        // After the second flip the codes are those of initialPreferred again, but in display-name
        // order and not necessarily in the order init() stored. Hence both passes compare with the
        // reordered list.
        QCOMPARE(settings.preferredLanguages(), inDisplayNameOrder(preferred));
        // The same two signals are expected from both flips, so modifiedChanged comes again on the
        // second one although the settings are already modified by then.
        QCOMPARE(recorder.take(),
                 (QStringList {QStringLiteral("modifiedChanged"), QStringLiteral("preferredLanguagesChanged")}));
        QVERIFY(settings.modified());

        QCOMPARE(dataChanged.count(), 1);
        // Taking the entry out empties the spy, so the count of 1 holds for the second pass too.
        const QList<QVariant> arguments = dataChanged.takeFirst();
        QCOMPARE(arguments.at(0).toModelIndex(), index);
        QCOMPARE(arguments.at(1).toModelIndex(), index);
        QCOMPARE(arguments.at(2).value<QVector<int>>(), QVector<int> {CheckedRole});
    }
}

void TestDictionaryModel::setDataRefusesOtherRoles_data()
{
    QTest::addColumn<int>("role");

    QTest::newRow("display") << int(DisplayRole);
    QTest::newRow("edit") << int(Qt::EditRole);
    QTest::newRow("languageCode") << int(LanguageCodeRole);
    QTest::newRow("isPreferred") << int(IsPreferredRole);
    QTest::newRow("isDefault") << int(IsDefaultRole);
}

void TestDictionaryModel::setDataRefusesOtherRoles()
{
    QFETCH(int, role);

    Settings settings;
    QAbstractItemModel *model = settings.dictionaryModel();
    SignalRecorder recorder(&settings);
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
    const QModelIndex index = model->index(rowOf(model, QStringLiteral("de_DE")), 0);

    // The value is a string that would show up if it were stored: the checks below look for it in
    // the row and in the preferred list.
    QVERIFY(!model->setData(index, QStringLiteral("xx_XX"), role));
    QCOMPARE(index.data(CheckedRole), QVariant(false));
    QCOMPARE(index.data(LanguageCodeRole), QVariant(QStringLiteral("de_DE")));
    QCOMPARE(settings.preferredLanguages(), initialPreferred);
    QCOMPARE(dataChanged.count(), 0);
    QCOMPARE(recorder.take(), QStringList());
}

void TestDictionaryModel::toggleKeepsUnservedPreferredCodes()
{
    // A preferred code without a backend has no row, but toggling another
    // row must not drop it from the stored list.
    const QString unserved = QStringLiteral("xx_XX");
    settingsStore()->setPreferredLanguages({unserved});

    // Built after the store was changed, so the model starts out with the unserved code in its
    // list.
    Settings settings;
    QAbstractItemModel *model = settings.dictionaryModel();
    QCOMPARE(rowOf(model, unserved), -1);

    QVERIFY(model->setData(model->index(rowOf(model, QStringLiteral("de_DE")), 0), QVariant(), CheckedRole));
    QStringList preferred = settings.preferredLanguages();
    // Sorted because the place of a code without a display name is left open here; what counts is
    // that both codes are present.
    preferred.sort();
    QCOMPARE(preferred, (QStringList {QStringLiteral("de_DE"), unserved}));
}

void TestDictionaryModel::defaultFollowsSettings()
{
    Settings settings;
    QAbstractItemModel *model = settings.dictionaryModel();
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
    // Collects the codes of all rows flagged as default instead of stopping at the first, so a
    // second flagged row would fail the comparisons too.
    const auto defaultRows = [model] {
        QStringList codes;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(IsDefaultRole).toBool())
                codes.append(index.data(LanguageCodeRole).toString());
        }
        return codes;
    };
    // A change of default clears one row and sets another, which need not be neighbours, so a
    // single signal from the first row to the last is expected to cover both. A failing QCOMPARE
    // returns from this lambda alone, which is why the callers ask currentTestFailed() afterwards.
    const auto checkWholeColumnChanged = [&] {
        QCOMPARE(dataChanged.count(), 1);
        const QList<QVariant> arguments = dataChanged.takeFirst();
        QCOMPARE(arguments.at(0).toModelIndex(), model->index(0, 0));
        QCOMPARE(arguments.at(1).toModelIndex(), model->index(model->rowCount() - 1, 0));
        QCOMPARE(arguments.at(2).value<QVector<int>>(), QVector<int> {IsDefaultRole});
    };

    QCOMPARE(defaultRows(), QStringList {initialDefault});

    settings.setDefaultLanguage(QStringLiteral("de_DE"));
    checkWholeColumnChanged();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(defaultRows(), QStringList {QStringLiteral("de_DE")});

    // The model follows the request even where the store refuses it.
    settings.setDefaultLanguage(QStringLiteral("xx_XX"));
    checkWholeColumnChanged();
    if (QTest::currentTestFailed())
        return;
    // No row has the code xx_XX, so the model shows no default at all, while the settings still
    // report de_DE from the earlier, accepted call.
    QCOMPARE(defaultRows(), QStringList());
    QCOMPARE(settings.defaultLanguage(), QStringLiteral("de_DE"));
}

LEXORN_TEST_MAIN(TestDictionaryModel)

#include "tst_dictionarymodel.moc"
