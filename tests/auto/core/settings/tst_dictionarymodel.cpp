/*
 * Tests the list model that Settings::dictionaryModel() returns. Settings objects and their models
 * share one process-wide store, so init() puts that store back to the same default and preferred
 * languages before every test. The tests then write through the model, a Settings object, the
 * store or the storage behind it. They compare the model's data, the stored list of preferred
 * codes and the signals caught by QSignalSpy and SignalRecorder, because a correct list with a
 * missing or doubled signal would still leave views wrong.
 */
#include "freshsettings.h"
#include "lexorntest.h"
#include "signalrecorder.h"

#include <LexornCore/settings.h>
#include <LexornCore/speller.h>

#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QStringListModel>
#include <QtTest/QSignalSpy>

#include <algorithm>

using Lexorn::Settings;

namespace {

// The last three numbers are written out here rather than taken from the model, so renumbering a
// role there makes roleNames() and the data tests fail.
enum Role {
    DisplayRole = Qt::DisplayRole,
    CheckedRole = Qt::CheckStateRole,
    LanguageCodeRole = 257,
    IsPreferredRole = 258,
    IsDefaultRole = 259,
};

const QString initialDefault = QStringLiteral("en_US");
// Deliberately not in display-name order.
const QStringList initialPreferred {QStringLiteral("fr_FR"), QStringLiteral("en_US")};

// Display name to code of every served language, as the rows must show them.
QMap<QString, QString> availableDictionaries()
{
    return Lexorn::Speller(QString()).availableDictionaries();
}

// Finds the row by its code, because the row order follows the display names. Returns -1 for a
// code without a row, and index(-1, 0) then gives an invalid index.
int rowOf(const QAbstractItemModel *model, const QString &code)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(LanguageCodeRole).toString() == code)
            return row;
    }
    return -1;
}

} // namespace

class tst_DictionaryModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    // A non-const overload next to the const metaObject() that Q_OBJECT declares, so the two can
    // coexist.
    void metaObject();
    void rows();
    void roleNames();
    void rowData();
    void rolesWithoutValue_data();
    void rolesWithoutValue();
    void indexesOfNoRow();
    void setDataSetsTheNamedState_data();
    void setDataSetsTheNamedState();
    void setDataStartsFromTheStoredList_data();
    void setDataStartsFromTheStoredList();
    void modelsDeletedByAReceiver();
    void setDataRefusesOtherRoles_data();
    void setDataRefusesOtherRoles();
    void toggleKeepsUnservedPreferredCodes();
    void defaultFollowsSettings();
};

void tst_DictionaryModel::initTestCase()
{
    // The tests below depend on exactly these languages: de_DE is the served one that starts out
    // not preferred, and xx_XX stands for a code that no backend serves.
    QCOMPARE(Lexorn::Loader::openLoader()->languages(),
             (QStringList {QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("fr_FR")}));
}

void tst_DictionaryModel::init()
{
    resetToFreshSettings();
    // The fresh default comes from the system locale and may already be en_US. The guard keeps
    // init() from depending on what the store returns when it is given the language it already
    // has.
    if (settingsStore()->defaultLanguage() != initialDefault)
        QVERIFY(settingsStore()->setDefaultLanguage(initialDefault));
    settingsStore()->setPreferredLanguages(initialPreferred);
    // The setup itself modifies the store. Without this reset, the tests that expect modified() to
    // be false after a call without effect would fail.
    settingsStore()->setModified(false);
}

void tst_DictionaryModel::metaObject()
{
    Settings settings;
    const QMetaObject *meta = settings.dictionaryModel()->metaObject();
    QCOMPARE(meta->className(), "Lexorn::DictionaryModel");
    QCOMPARE(meta->superClass(), &QAbstractListModel::staticMetaObject);
    // The count includes inherited methods and the offset is the number of inherited ones, so
    // equality means that the class adds no signals, slots or invokable methods. The next check
    // does the same for properties.
    QCOMPARE(meta->methodCount(), meta->methodOffset());
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
}

void tst_DictionaryModel::rows()
{
    Settings settings;
    const QAbstractItemModel *model = settings.dictionaryModel();
    const QMap<QString, QString> available = availableDictionaries();

    QCOMPARE(model->rowCount(), available.size());
    // The parent makes no difference to the count: given one of its own rows as parent, the model
    // still reports the full number.
    QCOMPARE(model->rowCount(model->index(0, 0)), available.size());
    QCOMPARE(model->columnCount(), 1);

    int row = 0;
    // QMap iterates in key order, and the keys are display names. Row n must therefore be the n-th
    // display name in sorted order, whatever order the backends list their codes in.
    for (auto it = available.cbegin(); it != available.cend(); ++it, ++row) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(DisplayRole), QVariant(it.key()));
        QCOMPARE(index.data(LanguageCodeRole), QVariant(it.value()));
    }
}

void tst_DictionaryModel::roleNames()
{
    Settings settings;
    // The whole hash is compared, so an additional role name fails as well. "isPreferred" has a
    // name here although rolesWithoutValue() expects no data for it.
    const QHash<int, QByteArray> expected {
        {DisplayRole, "display"},         {CheckedRole, "checked"},     {LanguageCodeRole, "languageCode"},
        {IsPreferredRole, "isPreferred"}, {IsDefaultRole, "isDefault"},
    };
    QCOMPARE(settings.dictionaryModel()->roleNames(), expected);
}

void tst_DictionaryModel::rowData()
{
    Settings settings;
    const QAbstractItemModel *model = settings.dictionaryModel();
    QVERIFY(model->rowCount() > 0);

    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString code = index.data(LanguageCodeRole).toString();
        // The checked state is expected as a bool and not as a Qt::CheckState number: a checked
        // row gives true, where the enum value would be 2.
        QCOMPARE(index.data(CheckedRole), QVariant(initialPreferred.contains(code)));
        QCOMPARE(index.data(IsDefaultRole), QVariant(code == initialDefault));
    }
}

void tst_DictionaryModel::rolesWithoutValue_data()
{
    QTest::addColumn<int>("role");

    QTest::newRow("isPreferred") << int(IsPreferredRole);
    QTest::newRow("decoration") << int(Qt::DecorationRole);
    QTest::newRow("edit") << int(Qt::EditRole);
    // Qt::UserRole is 256, one below LanguageCodeRole, and the next row uses 260, one above
    // IsDefaultRole. Together they test both edges of the model's own range of roles.
    QTest::newRow("first user role") << int(Qt::UserRole);
    QTest::newRow("past isDefault") << int(IsDefaultRole) + 1;
}

void tst_DictionaryModel::rolesWithoutValue()
{
    QFETCH(int, role);

    Settings settings;
    const QAbstractItemModel *model = settings.dictionaryModel();
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->index(row, 0).data(role), QVariant());
}

void tst_DictionaryModel::indexesOfNoRow()
{
    Settings settings;
    QAbstractItemModel *model = settings.dictionaryModel();
    SignalRecorder recorder(&settings);
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);

    // Another model with more rows, so that its indexes carry rows this one lacks.
    QStringListModel otherModel(QVector<QString>(model->rowCount() + 2, QStringLiteral("word")).toList());
    // The first two are invalid, since index() returns an invalid index for a row past the end.
    // The last two are valid but belong to the other model: one has a row number that exists here
    // too, the other does not. With 3 rows here, the other model has 5, and its last index carries
    // row 4. Both must be refused.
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

void tst_DictionaryModel::setDataSetsTheNamedState_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("preferred"); // the stored list afterwards

    const QStringList withGerman = initialPreferred + QStringList {QStringLiteral("de_DE")};
    const QStringList withoutFrench {QStringLiteral("en_US")};
    // The type of the value counts as well as its number. A bool true means checked, while the int
    // 1 is Qt::PartiallyChecked and asks for nothing. A state of -1 stands for values that
    // setData() must refuse.
    const struct {
        const char *name;
        QVariant value;
        int state; // -1: asks for nothing
    } values[] = {
        {"true", QVariant(true), Qt::Checked},
        {"false", QVariant(false), Qt::Unchecked},
        {"Qt::Checked", QVariant(int(Qt::Checked)), Qt::Checked},
        {"Qt::Unchecked", QVariant(int(Qt::Unchecked)), Qt::Unchecked},
        {"Qt::CheckState enum", QVariant::fromValue(Qt::Checked), Qt::Checked},
        {"Qt::PartiallyChecked", QVariant(int(Qt::PartiallyChecked)), -1},
        {"invalid", QVariant(), -1},
        {"text", QVariant(QStringLiteral("yes")), -1},
    };
    // Each value is tried on both kinds of row, because setData() sets a state and does not
    // toggle. "true" on de_DE appends the code, while "true" on fr_FR is accepted and leaves the
    // list as it was.
    for (const auto &value : values) {
        // de_DE is not preferred at the start, fr_FR is.
        QTest::addRow("%s on an unchecked row", value.name)
            << "de_DE" << value.value << (value.state != -1)
            << (value.state == Qt::Checked ? withGerman : initialPreferred);
        QTest::addRow("%s on a checked row", value.name)
            << "fr_FR" << value.value << (value.state != -1)
            << (value.state == Qt::Unchecked ? withoutFrench : initialPreferred);
    }
}

void tst_DictionaryModel::setDataSetsTheNamedState()
{
    QFETCH(QString, code);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QStringList, preferred);

    Settings settings;
    QAbstractItemModel *model = settings.dictionaryModel();
    SignalRecorder recorder(&settings);
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
    // Looked up by code, so the test does not depend on how the display names sort.
    const QModelIndex index = model->index(rowOf(model, code), 0);
    QVERIFY(index.isValid());

    QCOMPARE(model->setData(index, value, CheckedRole), accepted);
    QCOMPARE(index.data(CheckedRole), QVariant(preferred.contains(code)));
    // Only the row's code changes in the stored list; the user's order stays.
    QCOMPARE(settings.preferredLanguages(), preferred);

    // Covers refused values and accepted ones that ask for the current state. Both must be silent
    // and leave the store unmodified; they differ only in what setData() returned above.
    if (preferred == initialPreferred) {
        QCOMPARE(recorder.take(), QStringList());
        QCOMPARE(dataChanged.count(), 0);
        QVERIFY(!settings.modified());
        return;
    }
    // The order matters here: for this list, modifiedChanged comes before the signal of the list
    // itself.
    QCOMPARE(recorder.take(),
             (QStringList {QStringLiteral("modifiedChanged"), QStringLiteral("preferredLanguagesChanged")}));
    QVERIFY(settings.modified());
    QCOMPARE(dataChanged.count(), 1);
    // takeFirst() also empties the spy, which the count of 0 at the end relies on.
    const QList<QVariant> arguments = dataChanged.takeFirst();
    QCOMPARE(arguments.at(0).toModelIndex(), index);
    QCOMPARE(arguments.at(1).toModelIndex(), index);
    // Only the checked role is announced, so views need not fetch the names or the default mark
    // again.
    QCOMPARE(arguments.at(2).value<QVector<int>>(), QVector<int> {CheckedRole});

    // The same state again changes nothing.
    QVERIFY(model->setData(index, value, CheckedRole));
    QCOMPARE(settings.preferredLanguages(), preferred);
    QCOMPARE(recorder.take(), QStringList());
    QCOMPARE(dataChanged.count(), 0);
}

void tst_DictionaryModel::setDataStartsFromTheStoredList_data()
{
    QTest::addColumn<QString>("writer");

    QTest::newRow("another Settings object") << "settings";
    QTest::newRow("the store itself") << "store";
    QTest::newRow("another process, then restore()") << "process";
}

void tst_DictionaryModel::setDataStartsFromTheStoredList()
{
    QFETCH(QString, writer);

    Settings settings;
    QAbstractItemModel *model = settings.dictionaryModel();
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
    // The writer drops en_US and keeps fr_FR. If the model worked from the list it first saw,
    // checking de_DE would bring en_US back and store three codes instead of fr_FR, de_DE.
    const QStringList french {QStringLiteral("fr_FR")};
    const int englishRow = rowOf(model, QStringLiteral("en_US"));
    const int germanRow = rowOf(model, QStringLiteral("de_DE"));
    QCOMPARE(model->index(englishRow, 0).data(CheckedRole), QVariant(true));

    // Made for every row of the test data, but it writes only in the "settings" case.
    Settings other;
    if (writer == QLatin1String("settings")) {
        other.setPreferredLanguages(french);
        // Every model shows the one store.
        QCOMPARE(model->index(englishRow, 0).data(CheckedRole), QVariant(false));
    } else if (writer == QLatin1String("store")) {
        QVERIFY(settingsStore()->setPreferredLanguages(french));
    } else {
        // Writing to the storage alone does not reach the running store; restore() makes it read
        // the new list.
        LexornTest::storedSettings().setValue(QStringLiteral("preferredLanguages"), french);
        settingsStore()->restore();
    }

    QVERIFY(model->setData(model->index(germanRow, 0), Qt::Checked, CheckedRole));
    QCOMPARE(settings.preferredLanguages(), french + QStringList {QStringLiteral("de_DE")});
    QCOMPARE(model->index(germanRow, 0).data(CheckedRole), QVariant(true));
    QCOMPARE(model->index(englishRow, 0).data(CheckedRole), QVariant(false));

    // Both rows that changed were announced, each once.
    QList<int> announced;
    for (const QList<QVariant> &arguments : qAsConst(dataChanged)) {
        QCOMPARE(arguments.at(0).toModelIndex(), arguments.at(1).toModelIndex());
        QCOMPARE(arguments.at(2).value<QVector<int>>(), QVector<int> {CheckedRole});
        announced.append(arguments.at(0).toModelIndex().row());
    }
    std::sort(announced.begin(), announced.end());
    QList<int> expected {englishRow, germanRow};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(announced, expected);
}

void tst_DictionaryModel::modelsDeletedByAReceiver()
{
    // A view's slot may delete Settings objects, and their models with them,
    // while the models are told of a change.
    Settings writer;
    auto first = new Settings;
    auto second = new Settings;
    QPointer<QAbstractItemModel> firstModel = first->dictionaryModel();
    QPointer<QAbstractItemModel> secondModel = second->dictionaryModel();
    // Deletes the model that is emitting and a second one that may still be waiting for its turn.
    // Whoever loops over the models must cope with both vanishing, and the emitting model must not
    // touch its own members afterwards. The lambda captures the local pointers by reference, so it
    // must not run after this function has returned.
    connect(firstModel, &QAbstractItemModel::dataChanged, first, [&] {
        delete second;
        delete first;
    });

    // Going from fr_FR, en_US to de_DE changes the state of three rows, yet the lambda can run
    // only once: deleting first destroys both the sender and the context object, which removes the
    // connection. A second run would delete twice.
    writer.setPreferredLanguages({QStringLiteral("de_DE")});
    QVERIFY(firstModel.isNull());
    QVERIFY(secondModel.isNull());
    QCOMPARE(writer.preferredLanguages(), QStringList {QStringLiteral("de_DE")});

    // The models left behind still follow the store.
    QAbstractItemModel *model = writer.dictionaryModel();
    // The model of writer was made by its first dictionaryModel() call just above, after the
    // deletions, so this change is the first one it lives through.
    writer.setPreferredLanguages({QStringLiteral("fr_FR")});
    QCOMPARE(model->index(rowOf(model, QStringLiteral("fr_FR")), 0).data(CheckedRole), QVariant(true));
}

void tst_DictionaryModel::setDataRefusesOtherRoles_data()
{
    QTest::addColumn<int>("role");

    QTest::newRow("display") << int(DisplayRole);
    QTest::newRow("edit") << int(Qt::EditRole);
    QTest::newRow("languageCode") << int(LanguageCodeRole);
    QTest::newRow("isPreferred") << int(IsPreferredRole);
    QTest::newRow("isDefault") << int(IsDefaultRole);
}

void tst_DictionaryModel::setDataRefusesOtherRoles()
{
    QFETCH(int, role);

    Settings settings;
    QAbstractItemModel *model = settings.dictionaryModel();
    SignalRecorder recorder(&settings);
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
    const QModelIndex index = model->index(rowOf(model, QStringLiteral("de_DE")), 0);

    QVERIFY(!model->setData(index, QStringLiteral("xx_XX"), role));
    // de_DE starts unchecked, so a refused role that changed the state by mistake would show here.
    QCOMPARE(index.data(CheckedRole), QVariant(false));
    QCOMPARE(index.data(LanguageCodeRole), QVariant(QStringLiteral("de_DE")));
    QCOMPARE(settings.preferredLanguages(), initialPreferred);
    QCOMPARE(dataChanged.count(), 0);
    QCOMPARE(recorder.take(), QStringList());
}

void tst_DictionaryModel::toggleKeepsUnservedPreferredCodes()
{
    // A preferred code without a backend has no row, but toggling another
    // row must not drop it from the stored list.
    const QString unserved = QStringLiteral("xx_XX");
    settingsStore()->setPreferredLanguages({unserved});

    Settings settings;
    QAbstractItemModel *model = settings.dictionaryModel();
    // Confirms the precondition: the stored code is present in the list but has no row that could
    // carry it.
    QCOMPARE(rowOf(model, unserved), -1);

    // The new code is added behind the stored one, giving xx_XX, de_DE. A list rebuilt from the
    // checked rows would hold de_DE alone.
    QVERIFY(model->setData(model->index(rowOf(model, QStringLiteral("de_DE")), 0), true, CheckedRole));
    QCOMPARE(settings.preferredLanguages(), (QStringList {unserved, QStringLiteral("de_DE")}));
}

void tst_DictionaryModel::defaultFollowsSettings()
{
    Settings settings;
    QAbstractItemModel *model = settings.dictionaryModel();
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
    // Gathers the code of every row marked as default, so that two marks or none fail the
    // comparison as surely as a wrong one.
    const auto defaultRows = [model] {
        QStringList codes;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(IsDefaultRole).toBool())
                codes.append(index.data(LanguageCodeRole).toString());
        }
        return codes;
    };
    // A new default affects two rows, the old one and the new one, but the model announces a
    // single range from the first row to the last with just the default role. Taking the entry out
    // leaves the spy empty for the next check.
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
    // A failing QCOMPARE inside the lambda returns from the lambda only, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(defaultRows(), QStringList {QStringLiteral("de_DE")});

    // A code the store refuses leaves the default row where it is.
    settings.setDefaultLanguage(QStringLiteral("xx_XX"));
    QCOMPARE(dataChanged.count(), 0);
    QCOMPARE(defaultRows(), QStringList {QStringLiteral("de_DE")});
    QCOMPARE(settings.defaultLanguage(), QStringLiteral("de_DE"));
}

LEXORN_TEST_MAIN(tst_DictionaryModel)

#include "tst_dictionarymodel.moc"
