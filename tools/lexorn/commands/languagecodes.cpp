#include "languagecodes.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// At most this many codes are offered for an unknown one.
constexpr int maxSuggestions = 3;

// The code as compared: lower case, "_" for the first "-" (the "-" of a
// variant such as "en_GB-ize" stays).
QString key(const QString &code)
{
    QString result = code.toLower();
    const int underscore = result.indexOf(QLatin1Char('_'));
    const int dash = result.indexOf(QLatin1Char('-'));
    if (dash > 0 && (underscore < 0 || dash < underscore) && dash + 3 <= result.size()) {
        // "en-us" and "en-gb-ize", but not the variant of a bare language ("en-variant_1").
        const int after = result.indexOf(QLatin1Char('-'), dash + 1);
        const int regionLength = (after < 0 ? result.size() : after) - dash - 1;
        if (regionLength == 2 || regionLength == 3)
            result[dash] = QLatin1Char('_');
    }
    return result;
}

QString languageOf(const QString &code)
{
    const int end = code.indexOf(QRegularExpression(QStringLiteral("[_-]")));
    return (end < 0 ? code : code.left(end)).toLower();
}

int distance(const QString &a, const QString &b)
{
    std::vector<int> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

LanguageCodes::Match LanguageCodes::resolve(const QString &typed, const QStringList &available)
{
    if (available.contains(typed))
        return {typed, {}, false};

    const QString typedKey = key(typed);
    QStringList same;
    for (const QString &code : available) {
        if (key(code) == typedKey)
            same.append(code);
    }
    if (same.size() == 1)
        return {same.first(), {}, false};
    if (same.size() > 1)
        return {QString(), same, true};

    // A bare language: its one dictionary, or the one of the region its
    // speakers most likely live in ("en" -> "en_US", "de" -> "de_DE").
    if (!typed.contains(QLatin1Char('_')) && !typed.contains(QLatin1Char('-'))) {
        QStringList ofLanguage;
        for (const QString &code : available) {
            if (languageOf(code) == typedKey)
                ofLanguage.append(code);
        }
        if (ofLanguage.size() == 1)
            return {ofLanguage.first(), {}, false};
        const QString likely = QLocale(typedKey).name();
        if (likely.startsWith(typedKey) && ofLanguage.contains(likely))
            return {likely, {}, false};
        if (!ofLanguage.isEmpty())
            return {QString(), ofLanguage, true};
    }

    // Unknown: the few closest codes, if any are close at all.
    const int limit = qMax(1, typedKey.size() / 3);
    std::vector<std::pair<int, QString>> near;
    for (const QString &code : available) {
        const int d = distance(typedKey, key(code));
        if (d <= limit)
            near.emplace_back(d, code);
    }
    std::sort(near.begin(), near.end());
    Match match;
    for (const auto &candidate : near) {
        if (match.suggestions.size() == maxSuggestions)
            break;
        match.suggestions.append(candidate.second);
    }
    return match;
}
