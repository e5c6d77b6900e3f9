<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Lexorn::ConfigDialog</name>
    <message>
        <source>Spell Checking Configuration</source>
        <translation>Настройка проверки орфографии</translation>
    </message>
</context>
<context>
    <name>Lexorn::ConfigWidget</name>
    <message>
        <source>No dictionary found for spell checking</source>
        <translation>Не найден словарь для проверки орфографии</translation>
    </message>
</context>
<context>
    <name>Lexorn::Dialog</name>
    <message>
        <source>Check Spelling</source>
        <comment>@title:window</comment>
        <translation>Проверка орфографии</translation>
    </message>
    <message>
        <source>Spell check complete.</source>
        <translation>Проверка орфографии завершена.</translation>
    </message>
    <message>
        <source>Spell check stopped.</source>
        <translation>Проверка орфографии остановлена.</translation>
    </message>
    <message>
        <source>Spell check canceled.</source>
        <translation>Проверка орфографии отменена.</translation>
    </message>
    <message>
        <source>Spell checking in progress...</source>
        <comment>progress label</comment>
        <translation>Идёт проверка орфографии…</translation>
    </message>
    <message>
        <source>Nothing could be checked: no spell-checking backend is installed.</source>
        <translation>Ничего не удалось проверить: не установлен ни один модуль проверки орфографии.</translation>
    </message>
    <message>
        <source>Nothing could be checked: no dictionary is installed.</source>
        <translation>Ничего не удалось проверить: не установлен ни один словарь.</translation>
    </message>
    <message>
        <source>Nothing could be checked: there is no dictionary for the chosen language.</source>
        <translation>Ничего не удалось проверить: для выбранного языка нет словаря.</translation>
    </message>
</context>
<context>
    <name>Lexorn::Highlighter</name>
    <message>
        <source>As-you-type spell checking enabled.</source>
        <translation>Проверка орфографии при вводе включена.</translation>
    </message>
    <message>
        <source>As-you-type spell checking disabled.</source>
        <translation>Проверка орфографии при вводе выключена.</translation>
    </message>
    <message>
        <source>Too many misspelled words. As-you-type spell checking disabled.</source>
        <translation>Слишком много слов с ошибками. Проверка орфографии при вводе выключена.</translation>
    </message>
</context>
<context>
    <name>Lexorn::Loader</name>
    <message>
        <source>40</source>
        <comment>dictionary variant</comment>
        <translation>40</translation>
    </message>
    <message>
        <source>60</source>
        <comment>dictionary variant</comment>
        <translation>60</translation>
    </message>
    <message>
        <source>80</source>
        <comment>dictionary variant</comment>
        <translation>80</translation>
    </message>
    <message>
        <source>-ise suffixes</source>
        <comment>dictionary variant</comment>
        <translation>суффиксы -ise</translation>
    </message>
    <message>
        <source>-ize suffixes</source>
        <comment>dictionary variant</comment>
        <translation>суффиксы -ize</translation>
    </message>
    <message>
        <source>-ise suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>суффиксы -ise, с диакритикой</translation>
    </message>
    <message>
        <source>-ise suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>суффиксы -ise, без диакритики</translation>
    </message>
    <message>
        <source>-ize suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>суффиксы -ize, с диакритикой</translation>
    </message>
    <message>
        <source>-ize suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>суффиксы -ize, без диакритики</translation>
    </message>
    <message>
        <source>large</source>
        <comment>dictionary variant</comment>
        <translation>большой</translation>
    </message>
    <message>
        <source>medium</source>
        <comment>dictionary variant</comment>
        <translation>средний</translation>
    </message>
    <message>
        <source>small</source>
        <comment>dictionary variant</comment>
        <translation>малый</translation>
    </message>
    <message>
        <source>variant 0</source>
        <comment>dictionary variant</comment>
        <translation>вариант 0</translation>
    </message>
    <message>
        <source>variant 1</source>
        <comment>dictionary variant</comment>
        <translation>вариант 1</translation>
    </message>
    <message>
        <source>variant 2</source>
        <comment>dictionary variant</comment>
        <translation>вариант 2</translation>
    </message>
    <message>
        <source>without accents</source>
        <comment>dictionary variant</comment>
        <translation>без диакритики</translation>
    </message>
    <message>
        <source>with accents</source>
        <comment>dictionary variant</comment>
        <translation>с диакритикой</translation>
    </message>
    <message>
        <source>with ye, modern russian</source>
        <comment>dictionary variant</comment>
        <translation>с буквой «е», современный русский</translation>
    </message>
    <message>
        <source>with yeyo, modern and old russian</source>
        <comment>dictionary variant</comment>
        <translation>с буквами «е» и «ё», современный и старый русский</translation>
    </message>
    <message>
        <source>with yo, old russian</source>
        <comment>dictionary variant</comment>
        <translation>с буквой «ё», старый русский</translation>
    </message>
    <message>
        <source>extended</source>
        <comment>dictionary variant</comment>
        <translation>расширенный</translation>
    </message>
    <message>
        <source>%1 (%2) [%3]</source>
        <comment>dictionary name; %1 = language name, %2 = country name and %3 = language variant name</comment>
        <translation>%1 (%2) [%3]</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>dictionary name; %1 = language name, %2 = country name</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Lexorn::SpellCheckDecorator</name>
    <message>
        <source>No suggestions for %1</source>
        <translation>Нет вариантов для %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Добавить в словарь</translation>
    </message>
</context>
<context>
    <name>LexornConfigUI</name>
    <message>
        <source>No backend found for spell checking</source>
        <translation>Не найден модуль проверки орфографии</translation>
    </message>
    <message>
        <source>Default language:</source>
        <translation>Язык по умолчанию:</translation>
    </message>
    <message>
        <source>Choose your preferred languages</source>
        <translation>Выберите предпочитаемые языки</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Enable autodetection of &amp;language</source>
        <translation>Автоматически определять &amp;язык</translation>
    </message>
    <message>
        <source>Enable &amp;background spellchecking</source>
        <translation>Включить &amp;фоновую проверку орфографии</translation>
    </message>
    <message>
        <source>&amp;Automatic spell checking enabled by default</source>
        <translation>&amp;Автоматическая проверка орфографии включена по умолчанию</translation>
    </message>
    <message>
        <source>Skip all &amp;uppercase words</source>
        <translation>Пропускать слова из &amp;заглавных букв</translation>
    </message>
    <message>
        <source>S&amp;kip run-together words</source>
        <translation>Пропускать &amp;слитные слова</translation>
    </message>
    <message>
        <source>Ignored Words:</source>
        <translation>Пропускаемые слова:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
</context>
<context>
    <name>LexornUi</name>
    <message>
        <source>Text excerpt showing the unknown word in its context.</source>
        <translation>Фрагмент текста с неизвестным словом в его контексте.</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Here you can see a text excerpt showing the unknown word in its context. If this information is not sufficient to choose the best replacement for the unknown word, you can click on the document you are proofing, read a larger part of the text and then return here to continue proofing.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Здесь показан фрагмент текста с неизвестным словом в его контексте. Если этих сведений недостаточно, чтобы выбрать лучшую замену для неизвестного слова, щёлкните по проверяемому документу, прочитайте бо́льшую часть текста и вернитесь сюда, чтобы продолжить проверку.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>... the &lt;b&gt;misspelled&lt;/b&gt; word shown in context ...</source>
        <translation>… слово &lt;b&gt;с ошибкой&lt;/b&gt; в контексте…</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;p&gt;This word was considered to be an &quot;unknown word&quot; because it does not match any entry in the dictionary currently in use. It may also be a word in a foreign language.&lt;/p&gt;
&lt;p&gt;If the word is not misspelled, you may add it to the dictionary by clicking &lt;b&gt;Add to Dictionary&lt;/b&gt;. If you do not want to add the unknown word to the dictionary, but you want to leave it unchanged, click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;However, if the word is misspelled, you can try to find the correct replacement in the list below. If you cannot find a replacement there, you may type it in the text box below, and click &lt;b&gt;Replace&lt;/b&gt; or &lt;b&gt;Replace All&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;p&gt;Это слово считается «неизвестным», потому что оно не совпадает ни с одной записью используемого словаря. Возможно, это слово другого языка.&lt;/p&gt;
&lt;p&gt;Если слово написано правильно, его можно добавить в словарь кнопкой &lt;b&gt;Добавить в словарь&lt;/b&gt;. Если вы не хотите добавлять неизвестное слово в словарь, но хотите оставить его без изменений, нажмите &lt;b&gt;Пропустить&lt;/b&gt; или &lt;b&gt;Пропустить все&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Если же слово написано с ошибкой, попробуйте найти правильную замену в списке ниже. Если её там нет, введите её в текстовое поле ниже и нажмите &lt;b&gt;Заменить&lt;/b&gt; или &lt;b&gt;Заменить все&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Unknown word:</source>
        <translation>Неизвестное слово:</translation>
    </message>
    <message>
        <source>Unknown word</source>
        <translation>Неизвестное слово</translation>
    </message>
    <message>
        <source>&lt;b&gt;misspelled&lt;/b&gt;</source>
        <translation>&lt;b&gt;с ошибкой&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;The unknown word was detected and considered unknown because it is not included in the dictionary.&lt;br&gt;
Click here if you consider the unknown word not to be misspelled, and you want to avoid wrongly detecting it again in the future. If you want to let it remain as is, but not add it to the dictionary, then click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt; instead.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Это слово найдено и признано неизвестным, потому что его нет в словаре.&lt;br&gt;
Нажмите здесь, если считаете, что неизвестное слово написано правильно, и не хотите, чтобы в будущем оно снова ошибочно отмечалось. Если вы хотите оставить его без изменений, но не добавлять в словарь, нажмите вместо этого &lt;b&gt;Пропустить&lt;/b&gt; или &lt;b&gt;Пропустить все&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Add to Dictionary</source>
        <translation>&lt;&lt; Добавить в словарь</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should type the correction for your misspelled word here or select it from the list below.&lt;/p&gt;
&lt;p&gt;You can then click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence of the word or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Если неизвестное слово написано с ошибкой, введите здесь исправление или выберите его из списка ниже.&lt;/p&gt;
&lt;p&gt;Затем нажмите &lt;b&gt;Заменить&lt;/b&gt;, чтобы исправить только это вхождение слова, или &lt;b&gt;Заменить все&lt;/b&gt;, чтобы исправить все вхождения.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Заменить &amp;на:</translation>
    </message>
    <message>
        <source>S&amp;uggest</source>
        <translation>Пр&amp;едложить</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace this occurrence of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Нажмите здесь, чтобы заменить это вхождение неизвестного текста текстом из поля редактирования выше (слева).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace all occurrences of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Нажмите здесь, чтобы заменить все вхождения неизвестного текста текстом из поля редактирования выше (слева).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>R&amp;eplace All</source>
        <translation>Заменить &amp;все</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let this occurrence of the unknown word remain as is.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Нажмите здесь, чтобы оставить это вхождение неизвестного слова без изменений.&lt;/p&gt;
&lt;p&gt;Это полезно, если слово — имя, аббревиатура, иностранное слово или другое неизвестное слово, которое вы хотите использовать, но не добавлять в словарь.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Пропустить</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let all occurrences of the unknown word remain as they are.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Нажмите здесь, чтобы оставить все вхождения неизвестного слова без изменений.&lt;/p&gt;
&lt;p&gt;Это полезно, если слово — имя, аббревиатура, иностранное слово или другое неизвестное слово, которое вы хотите использовать, но не добавлять в словарь.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>П&amp;ропустить все</translation>
    </message>
    <message>
        <source>Autocorrect</source>
        <translation>Автозамена</translation>
    </message>
    <message>
        <source>Suggestion List</source>
        <translation>Список вариантов</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should check if the correction for it is available and if it is, click on it. If none of the words in this list is a good replacement you may type the correct word in the edit box above.&lt;/p&gt;
&lt;p&gt;To correct this word click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Если неизвестное слово написано с ошибкой, проверьте, есть ли для него исправление, и если есть, щёлкните по нему. Если ни одно слово этого списка не подходит для замены, введите правильное слово в поле редактирования выше.&lt;/p&gt;
&lt;p&gt;Чтобы исправить слово, нажмите &lt;b&gt;Заменить&lt;/b&gt;, если нужно исправить только это вхождение, или &lt;b&gt;Заменить все&lt;/b&gt;, если нужно исправить все вхождения.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Select the language of the document you are proofing here.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Выберите здесь язык проверяемого документа.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Выбор языка</translation>
    </message>
</context>
</TS>
