#include "aspellpersonallist.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>

#include <aspell.h>

namespace {

// Another program rewriting the list at the same moment makes a removal
// start again, this many times at most.
constexpr int attempts = 3;

// A speller for @p code taking and giving UTF-8; with @p folder, one whose
// personal lists are kept there instead of in the user's own.
AspellSpeller *openSpeller(const QString &code, const QString &folder, QString &error)
{
    AspellConfig *config = new_aspell_config();
    aspell_config_replace(config, "master", code.toUtf8().constData());
    aspell_config_replace(config, "encoding", "utf-8");
    if (!folder.isEmpty()) {
        aspell_config_replace(config, "personal", QFile::encodeName(folder + QStringLiteral("/list.pws")).constData());
        aspell_config_replace(config, "repl", QFile::encodeName(folder + QStringLiteral("/list.prepl")).constData());
    }
    AspellCanHaveError *result = new_aspell_speller(config);
    delete_aspell_config(config);
    if (aspell_error_number(result) != 0) {
        error = QString::fromUtf8(aspell_error_message(result));
        delete_aspell_can_have_error(result);
        return nullptr;
    }
    return to_aspell_speller(result);
}

QString setting(AspellSpeller *speller, const char *key)
{
    // Reading a setting does not change it, whatever the signature says.
    auto *config = const_cast<AspellConfig *>(aspell_speller_config(speller));
    return QString::fromUtf8(aspell_config_retrieve(config, key));
}

QStringList personalWords(AspellSpeller *speller)
{
    QStringList words;
    AspellStringEnumeration *elements = aspell_word_list_elements(aspell_speller_personal_word_list(speller));
    while (const char *word = aspell_string_enumeration_next(elements))
        words.append(QString::fromUtf8(word));
    delete_aspell_string_enumeration(elements);
    words.sort(Qt::CaseInsensitive);
    return words;
}

// The content of @p path, empty for a missing file; false when it exists but
// cannot be read.
bool readFile(const QString &path, QByteArray &content)
{
    content.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    content = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace

AspellPersonalList::AspellPersonalList(const QString &code)
    : m_code(code)
    , m_speller(openSpeller(code, QString(), m_error))
{
}

AspellPersonalList::~AspellPersonalList()
{
    if (m_speller)
        delete_aspell_speller(m_speller);
}

bool AspellPersonalList::isValid() const
{
    return m_speller;
}

QString AspellPersonalList::errorString() const
{
    return m_error;
}

QString AspellPersonalList::language() const
{
    return setting(m_speller, "lang");
}

QString AspellPersonalList::path() const
{
    const QString personal = setting(m_speller, "personal");
    return QDir(setting(m_speller, "home-dir")).absoluteFilePath(personal);
}

QStringList AspellPersonalList::words() const
{
    return personalWords(m_speller);
}

bool AspellPersonalList::remove(const QStringList &words, QStringList &removed)
{
    const QString file = path();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        removed.clear();
        QByteArray before;
        if (!readFile(file, before)) {
            m_error = tr("cannot read %1").arg(file);
            return false;
        }
        if (before.isEmpty())
            return true;

        // What the file holds now, which may be more than this object saw.
        AspellSpeller *current = openSpeller(m_code, QString(), m_error);
        if (!current)
            return false;
        QStringList kept = personalWords(current);
        delete_aspell_speller(current);
        for (const QString &word : words) {
            if (kept.removeAll(word) > 0)
                removed.append(word);
        }
        if (removed.isEmpty())
            return true;

        // Aspell writes the list in its own format and character set.
        QTemporaryDir scratch;
        AspellSpeller *writer = scratch.isValid() ? openSpeller(m_code, scratch.path(), m_error) : nullptr;
        if (!writer) {
            m_error = tr("cannot prepare the new list: %1").arg(m_error);
            return false;
        }
        bool written = true;
        for (const QString &word : qAsConst(kept)) {
            const QByteArray utf8 = word.toUtf8();
            written = written && aspell_speller_add_to_personal(writer, utf8.constData(), utf8.size());
        }
        written = written && aspell_speller_save_all_word_lists(writer);
        const QString writerError = QString::fromUtf8(aspell_speller_error_message(writer));
        delete_aspell_speller(writer);
        QByteArray after;
        if (!written || !readFile(scratch.filePath(QStringLiteral("list.pws")), after) || after.isEmpty()) {
            m_error = tr("Aspell cannot write the new list: %1").arg(writerError);
            return false;
        }

        QByteArray now;
        if (!readFile(file, now) || now != before)
            continue;
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(after) != after.size() || !out.commit()) {
            m_error = tr("cannot write %1: %2").arg(file, out.errorString());
            return false;
        }
        return true;
    }
    m_error = tr("%1 kept changing while the words were removed; try again").arg(file);
    return false;
}
