/*
 * Turns the bytes of a personal list into entries and back, around the reading and locking that
 * LockedFile does. A read parses the bytes once; an update parses them, applies the caller's edit
 * and serializes the result inside the callback it hands to LockedFile, so nothing is built from
 * an earlier read. Content carries undecodable lines beside the entries from parse to serialize,
 * which is how a rewrite keeps them.
 */
#include "aspellpersonalfile.h"

#include "lockedlinefile.h"

#include <QTextCodec>

#include <algorithm>

namespace Lexorn {

namespace {

QByteArray magicOf(AspellPersonalFile::Kind kind)
{
    return kind == AspellPersonalFile::Kind::Words ? QByteArrayLiteral("personal_ws-1.1")
                                                   : QByteArrayLiteral("personal_repl-1.1");
}

// False for invalid bytes and also for a multi-byte sequence cut off by the end of the line, which
// the converter counts as remaining, not as invalid.
bool decode(QTextCodec *codec, const QByteArray &raw, QString &text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    text = codec->toUnicode(raw.constData(), raw.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

} // namespace

AspellPersonalFile::AspellPersonalFile(Kind kind, const QString &path, const QString &language, QTextCodec *legacyCodec,
                                       LockedFile::Log log)
    : m_kind(kind)
    , m_file(path, log)
    , m_log(log)
    , m_language(language.toUtf8())
    , m_legacyCodec(legacyCodec ? legacyCodec : QTextCodec::codecForMib(4))
{
}

QString AspellPersonalFile::path() const
{
    return m_file.path();
}

// What parse objected to comes before the file's own error; read and update clear m_error first,
// so that an old objection does not hide a newer failure.
QString AspellPersonalFile::errorString() const
{
    return m_error.isEmpty() ? m_file.errorString() : m_error;
}

bool AspellPersonalFile::isStorableWord(const QString &word)
{
    // What a line of any list may hold, less the white space that parts the
    // two words of a replacement.
    return LockedLineFile::isStorable(word)
        && std::none_of(word.cbegin(), word.cend(), [](QChar c) { return c.isSpace(); });
}

bool AspellPersonalFile::parse(const QByteArray &data, Content &content) const
{
    content = Content();
    content.language = m_language;
    // An empty file is what Aspell leaves when it is killed while writing.
    if (data.trimmed().isEmpty())
        return true;
    QList<QByteArray> lines = data.split('\n');
    // The split of non-blank data has at least one part, so takeFirst has something to take.
    // "personal_ws-1.1 en 2 utf-8" gives four fields; with only three the legacy codec stays in
    // use.
    const QList<QByteArray> header = lines.takeFirst().simplified().split(' ');
    if (header.size() < 3 || header.at(0) != magicOf(m_kind)) {
        m_error = QStringLiteral("Not an Aspell list, left as it is: %1").arg(path());
        qCWarning(m_log).noquote() << m_error;
        return false;
    }
    // The header's language replaces m_language, so a rewrite keeps what the file said; m_language
    // only serves blank files.
    content.language = header.at(1);
    QTextCodec *codec = m_legacyCodec;
    if (header.size() > 3) {
        codec = QTextCodec::codecForName(header.at(3));
        if (!codec) {
            m_error = QStringLiteral("Unknown character set %1 in %2, left as it is")
                          .arg(QString::fromLatin1(header.at(3)), path());
            qCWarning(m_log).noquote() << m_error;
            return false;
        }
    }
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray &raw = lines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.trimmed().isEmpty())
            continue;
        QString entry;
        if (decode(codec, raw, entry)) {
            content.entries.append(entry);
            content.entryLines.append(i + 2);
        } else {
            content.undecodable.append(raw);
        }
    }
    return true;
}

QByteArray AspellPersonalFile::serialize(const Content &content) const
{
    // Undecodable lines count as words too, since they are written as well.
    const int count = m_kind == Kind::Words ? content.entries.size() + content.undecodable.size() : 0;
    QByteArray data = magicOf(m_kind) + ' ' + content.language + ' ' + QByteArray::number(count) + " utf-8\n";
    // These lines move ahead of the entries, so line numbers from an earlier read may no longer
    // fit after a rewrite.
    for (const QByteArray &raw : content.undecodable)
        data += raw + '\n';
    for (const QString &entry : content.entries)
        data += entry.toUtf8() + '\n';
    return data;
}

bool AspellPersonalFile::read(QStringList &entries, QVector<int> *lines) const
{
    m_error.clear();
    QByteArray data;
    Content content;
    if (!m_file.read(data) || !parse(data, content))
        return false;
    entries = content.entries;
    if (lines)
        *lines = content.entryLines;
    return true;
}

bool AspellPersonalFile::update(const std::function<bool(QStringList &entries)> &edit, QStringList &entries)
{
    m_error.clear();
    Content content;
    bool parsed = true;
    // The callback returns false both for a list it cannot parse and for an edit with nothing to
    // write; parsed records the first case. The caller's entries are filled from the list that was
    // edited, so an edit returning false must leave it as it was.
    const bool updated = m_file.update([&](QByteArray &data) {
        parsed = parse(data, content);
        if (!parsed || !edit(content.entries))
            return false;
        data = serialize(content);
        return true;
    });
    if (!updated || !parsed)
        return false;
    entries = content.entries;
    return true;
}

} // namespace Lexorn
