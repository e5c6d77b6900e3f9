#include "dictionarycombobox.h"

#include "dictionarycombobox_p.h"
#include "lexornui_debug_p.h"

#include <LexornCore/loader.h>
#include <LexornCore/settings.h>
#include <LexornCore/speller.h>

#include <QtCore/QCollator>
#include <QtCore/QMap>
#include <QtCore/QVector>

#include <algorithm>

namespace Lexorn {

namespace {

// The name of the language a code is a variant of: "en_US-w_accents",
// "en_US" and "en" are all "American English (United States)".
QString groupName(const Loader *loader, const QString &code)
{
    return loader->languageNameForCode(code.section(QLatin1Char('-'), 0, 0));
}

// The code a group offers: a plain code before a variant, one that names
// a country before one that does not, then the first by code.
bool offeredBefore(const QString &a, const QString &b)
{
    const auto rank = [](const QString &code) {
        return code.contains(QLatin1Char('-')) ? 2 : code.contains(QLatin1Char('_')) ? 0 : 1;
    };
    return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
}

// One item of the list: the dictionaries of one language.
struct Entry {
    QString name;
    QString code;
    QStringList codes;
    bool preferred = false;
};

// The entries in the order of the list: the preferred ones, then the others,
// each by name in the user's language.
QVector<Entry> listedEntries(const QStringList &served, const QStringList &preferred)
{
    const Loader *loader = Loader::openLoader();
    QMap<QString, Entry> groups;
    for (const QString &code : served)
        groups[groupName(loader, code)].codes.append(code);
    // The user's order; a preferred code nobody serves is listed all the same.
    for (const QString &code : preferred) {
        Entry &entry = groups[groupName(loader, code)];
        if (!entry.codes.contains(code))
            entry.codes.append(code);
        entry.preferred = true;
    }

    QVector<Entry> entries;
    for (Entry &entry : groups) {
        QStringList servedCodes;
        for (const QString &code : qAsConst(entry.codes)) {
            if (served.contains(code))
                servedCodes.append(code);
        }
        // A preferred variant is the user's pick; beyond that a served code
        // beats one nobody serves.
        const auto pick = std::find_if(preferred.cbegin(), preferred.cend(),
                                       [&](const QString &code) { return servedCodes.contains(code); });
        if (pick != preferred.cend()) {
            entry.code = *pick;
        } else if (!servedCodes.isEmpty()) {
            entry.code = *std::min_element(servedCodes.cbegin(), servedCodes.cend(), offeredBefore);
        } else {
            entry.code = *std::find_if(preferred.cbegin(), preferred.cend(),
                                       [&](const QString &code) { return entry.codes.contains(code); });
        }
        entry.name = loader->languageNameForCode(entry.code);
        entries.append(entry);
    }

    QCollator collator;
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        if (a.preferred != b.preferred)
            return a.preferred;
        const int order = collator.compare(a.name, b.name);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return entries;
}

} // namespace

class DictionaryComboBoxPrivate
{
public:
    explicit DictionaryComboBoxPrivate(DictionaryComboBox *combo)
        : q(combo)
    {
    }

    DictionaryComboBox *const q;
};

DictionaryComboBox::DictionaryComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(new DictionaryComboBoxPrivate(this))
{
    reloadCombo();
    // activated() is not emitted by setCurrentIndex(), so the assign methods call the slot
    // themselves and a change is not reported twice.
    connect(this, SIGNAL(activated(int)), SLOT(slotDictionaryChanged(int)));
}

DictionaryComboBox::~DictionaryComboBox() = default;

QString DictionaryComboBox::currentDictionaryName() const
{
    return currentText();
}

QString DictionaryComboBox::currentDictionary() const
{
    // Null when the box is empty, as there is no current index to read data from.
    return itemData(currentIndex()).toString();
}

bool DictionaryComboBox::assignDictionnaryName(const QString &name)
{
    if (name.isEmpty() || name == currentText())
        return false;

    const int idx = findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (idx == -1) {
        qCDebug(LEXORN_UI_LOG) << "name not found" << name;
        return false;
    }
    setCurrentIndex(idx);
    slotDictionaryChanged(idx);
    return true;
}

void DictionaryComboBox::setCurrentByDictionaryName(const QString &name)
{
    assignDictionnaryName(name);
}

bool DictionaryComboBox::assignByDictionnary(const QString &dictionary)
{
    if (dictionary.isEmpty())
        return false;
    if (dictionary == currentDictionary())
        return true;

    int idx = findData(dictionary);
    if (idx == -1) {
        // A code listed under another of its language's: the item shows it
        // from now on, so that it is what the box names and hands out.
        for (int i = 0; i < count() && idx == -1; ++i) {
            if (itemData(i, DictionaryGroupRole).toStringList().contains(dictionary))
                idx = i;
        }
        if (idx == -1) {
            qCDebug(LEXORN_UI_LOG) << "dictionary not found" << dictionary;
            return false;
        }
        setItemData(idx, dictionary);
        setItemText(idx, Loader::openLoader()->languageNameForCode(dictionary));
    }
    setCurrentIndex(idx);
    slotDictionaryChanged(idx);
    return true;
}

void DictionaryComboBox::setCurrentByDictionary(const QString &dictionary)
{
    assignByDictionnary(dictionary);
}

void DictionaryComboBox::reloadCombo()
{
    clear();
    const Speller speller(QString {});
    const QVector<Entry> entries = listedEntries(speller.availableLanguages(), Settings().preferredLanguages());
    const auto add = [this](const Entry &entry) {
        addItem(entry.name, entry.code);
        setItemData(count() - 1, entry.codes, DictionaryGroupRole);
    };
    const auto others =
        std::find_if(entries.cbegin(), entries.cend(), [](const Entry &entry) { return !entry.preferred; });
    std::for_each(entries.cbegin(), others, add);
    if (count() > 0)
        insertSeparator(count());
    std::for_each(others, entries.cend(), add);
}

void DictionaryComboBox::slotDictionaryChanged(int index)
{
    Q_EMIT dictionaryChanged(itemData(index).toString());
    Q_EMIT dictionaryNameChanged(itemText(index));
}

} // namespace Lexorn
