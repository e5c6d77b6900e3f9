/*
 * Opens an Aspell speller that is pointed at no personal files, then asks its configuration where
 * the user's lists are and in which language and character set. Loading is a separate step after
 * opening: it reads both lists through AspellPersonalFile and hands their entries to the speller
 * in memory. The object owns the speller and both file handlers, so they live and end together.
 */
#include "aspellpersonallists.h"

#include "homefolder_p.h"
#include "userfile.h"
#include "utf8encoder.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QTextCodec>

#include <aspell.h>

namespace Lexorn {

namespace {

// Names no file: a path below /dev/null cannot exist.
const char noFile[] = "/dev/null/lexorn-keeps-this-list";

QString setting(const AspellConfig *config, const char *key)
{
    // Reading a setting does not change it, whatever the signature says.
    return QString::fromUtf8(aspell_config_retrieve(const_cast<AspellConfig *>(config), key));
}

// The character set of Aspell's language data, which its lists are in when
// their header names none ("charset iso8859-1" in en.dat).
QTextCodec *languageCodec(const QString &dataFolder, const QString &language)
{
    QByteArray data;
    QString error;
    // The result is not checked: when no usable charset line turns up in the data, the fallback at
    // the end answers.
    UserFile::read(dataFolder + QLatin1Char('/') + language + QStringLiteral(".dat"), data, error);
    for (const QByteArray &line : data.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 2 && fields.at(0) == "charset") {
            QByteArray name = fields.at(1);
            // Turns "iso8859-1" into "iso-8859-1"; names that already have the dash stay as they
            // are.
            if (name.startsWith("iso") && !name.startsWith("iso-"))
                name.insert(3, '-');
            // A name without a codec does not end the search, so a later charset line can still
            // decide.
            if (QTextCodec *codec = QTextCodec::codecForName(name))
                return codec;
        }
    }
    return QTextCodec::codecForMib(4);
}

} // namespace

std::unique_ptr<AspellPersonalLists> AspellPersonalLists::open(const QString &code, LockedFile::Log log, QString &error)
{
    AspellConfig *config = new_aspell_config();
    aspell_config_replace(config, "master", code.toUtf8().constData());
    aspell_config_replace(config, "encoding", "utf-8");
    // Both overrides must be set before the speller is created, because that is when Aspell reads
    // its personal files.
    aspell_config_replace(config, "personal", noFile);
    aspell_config_replace(config, "repl", noFile);
    AspellCanHaveError *result = new_aspell_speller(config);
    delete_aspell_config(config);
    // The result is either an error or the speller itself under another type. Only the error is
    // deleted here; the speller is freed by the destructor.
    if (aspell_error_number(result) != 0) {
        error = QString::fromUtf8(aspell_error_message(result));
        delete_aspell_can_have_error(result);
        return nullptr;
    }
    AspellSpeller *speller = to_aspell_speller(result);

    // The user's files are where Aspell would have kept them.
    AspellConfig *user = aspell_config_clone(aspell_speller_config(speller));
    // The two path settings are derived from these keys and would lead to noFile if the overrides
    // stayed. Working on a clone leaves the speller's own configuration pointed at no file.
    aspell_config_remove(user, "personal");
    aspell_config_remove(user, "repl");
    // The values are copied into strings, so they outlast the configuration deleted below.
    const QString language = setting(user, "lang");
    QString wordsPath = setting(user, "personal-path");
    QString replacementsPath = setting(user, "repl-path");
    QTextCodec *codec = languageCodec(setting(user, "data-dir"), language);
    delete_aspell_config(user);
    // Without HOME, Aspell would use the current folder.
    if (homeFolder().isEmpty() || QDir::isRelativePath(wordsPath) || QDir::isRelativePath(replacementsPath)) {
        // One relative path is enough to clear both, so the two lists are either both kept or both
        // without a file.
        wordsPath.clear();
        replacementsPath.clear();
    }
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<AspellPersonalLists>(
        new AspellPersonalLists(speller, language, wordsPath, replacementsPath, codec, log));
}

AspellPersonalLists::AspellPersonalLists(AspellSpeller *speller, const QString &language, const QString &wordsPath,
                                         const QString &replacementsPath, QTextCodec *legacyCodec, LockedFile::Log log)
    : m_speller(speller)
    , m_log(log)
    , m_language(language)
    , m_words(AspellPersonalFile::Kind::Words, wordsPath, language, legacyCodec, log)
    , m_replacements(AspellPersonalFile::Kind::Replacements, replacementsPath, language, legacyCodec, log)
{
}

AspellPersonalLists::~AspellPersonalLists()
{
    // Pointers handed out by speller() end here. Code that uses one for longer must keep this
    // object alive, as AspellDictionary::suggest does by giving its job a shared pointer to it.
    delete_aspell_speller(m_speller);
}

AspellSpeller *AspellPersonalLists::speller() const
{
    return m_speller;
}

QString AspellPersonalLists::language() const
{
    return m_language;
}

AspellPersonalFile &AspellPersonalLists::words()
{
    return m_words;
}

const AspellPersonalFile &AspellPersonalLists::words() const
{
    return m_words;
}

AspellPersonalFile &AspellPersonalLists::replacements()
{
    return m_replacements;
}

// The length is counted in UTF-16 units, so a character stored as a surrogate pair counts twice. A
// word of exactly maxWordLength units passes, and an over-long one leaves the output untouched.
bool AspellPersonalLists::encodeWord(const QString &word, std::string &out)
{
    return word.size() <= maxWordLength && Utf8Encoder::encode(word, out);
}

bool AspellPersonalLists::loadIntoSpeller()
{
    QStringList words;
    QStringList replacements;
    QVector<int> wordLines;
    QVector<int> replacementLines;
    // Both reads run before either result is judged, so one unreadable list does not keep the
    // other from loading. A failed read leaves its list empty and its loop below does nothing.
    const bool wordsRead = m_words.read(words, &wordLines);
    const bool replacementsRead = m_replacements.read(replacements, &replacementLines);
    const auto skip = [this](const AspellPersonalFile &file, int line) {
        qCWarning(m_log).noquote() << QStringLiteral("Line %1 of %2 is no word Aspell can take (longer than %3 "
                                                     "characters, or with a control character), skipped")
                                          .arg(line)
                                          .arg(file.path())
                                          .arg(maxWordLength);
    };
    std::string word;
    for (int i = 0; i < words.size(); ++i) {
        if (encodeWord(words.at(i), word))
            aspell_speller_add_to_personal(m_speller, word.data(), int(word.size()));
        else
            skip(m_words, wordLines.at(i));
    }
    std::string good;
    for (int i = 0; i < replacements.size(); ++i) {
        const QString &entry = replacements.at(i);
        const int space = entry.indexOf(QLatin1Char(' '));
        // Only the first space parts the pair: "teh the cat" gives "teh" and "the cat". An entry
        // with no space (-1) or a leading one (0) has no misspelling to store and is skipped.
        if (space > 0 && encodeWord(entry.left(space), word) && encodeWord(entry.mid(space + 1), good))
            aspell_speller_store_replacement(m_speller, word.data(), int(word.size()), good.data(), int(good.size()));
        else
            skip(m_replacements, replacementLines.at(i));
    }
    return wordsRead && replacementsRead;
}

} // namespace Lexorn
