<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Lexorn::ConfigDialog</name>
    <message>
        <source>Spell Checking Configuration</source>
        <translation>Konfiguracja sprawdzania pisowni</translation>
    </message>
</context>
<context>
    <name>Lexorn::ConfigWidget</name>
    <message>
        <source>No dictionary found for spell checking</source>
        <translation>Nie znaleziono słownika do sprawdzania pisowni</translation>
    </message>
</context>
<context>
    <name>Lexorn::Dialog</name>
    <message>
        <source>Check Spelling</source>
        <comment>@title:window</comment>
        <translation>Sprawdzanie pisowni</translation>
    </message>
    <message>
        <source>Spell check complete.</source>
        <translation>Sprawdzanie pisowni zakończone.</translation>
    </message>
    <message>
        <source>Spell check stopped.</source>
        <translation>Sprawdzanie pisowni zatrzymane.</translation>
    </message>
    <message>
        <source>Spell check canceled.</source>
        <translation>Sprawdzanie pisowni anulowane.</translation>
    </message>
    <message>
        <source>Spell checking in progress...</source>
        <comment>progress label</comment>
        <translation>Trwa sprawdzanie pisowni…</translation>
    </message>
    <message>
        <source>Nothing could be checked: no spell-checking backend is installed.</source>
        <translation>Nie można było niczego sprawdzić: nie zainstalowano żadnego mechanizmu sprawdzania pisowni.</translation>
    </message>
    <message>
        <source>Nothing could be checked: no dictionary is installed.</source>
        <translation>Nie można było niczego sprawdzić: nie zainstalowano żadnego słownika.</translation>
    </message>
    <message>
        <source>Nothing could be checked: there is no dictionary for the chosen language.</source>
        <translation>Nie można było niczego sprawdzić: brak słownika dla wybranego języka.</translation>
    </message>
</context>
<context>
    <name>Lexorn::Highlighter</name>
    <message>
        <source>As-you-type spell checking enabled.</source>
        <translation>Sprawdzanie pisowni podczas pisania włączone.</translation>
    </message>
    <message>
        <source>As-you-type spell checking disabled.</source>
        <translation>Sprawdzanie pisowni podczas pisania wyłączone.</translation>
    </message>
    <message>
        <source>Too many misspelled words. As-you-type spell checking disabled.</source>
        <translation>Zbyt wiele błędnie napisanych słów. Sprawdzanie pisowni podczas pisania wyłączone.</translation>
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
        <translation>przyrostki -ise</translation>
    </message>
    <message>
        <source>-ize suffixes</source>
        <comment>dictionary variant</comment>
        <translation>przyrostki -ize</translation>
    </message>
    <message>
        <source>-ise suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>przyrostki -ise i ze znakami diakrytycznymi</translation>
    </message>
    <message>
        <source>-ise suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>przyrostki -ise i bez znaków diakrytycznych</translation>
    </message>
    <message>
        <source>-ize suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>przyrostki -ize i ze znakami diakrytycznymi</translation>
    </message>
    <message>
        <source>-ize suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>przyrostki -ize i bez znaków diakrytycznych</translation>
    </message>
    <message>
        <source>large</source>
        <comment>dictionary variant</comment>
        <translation>duży</translation>
    </message>
    <message>
        <source>medium</source>
        <comment>dictionary variant</comment>
        <translation>średni</translation>
    </message>
    <message>
        <source>small</source>
        <comment>dictionary variant</comment>
        <translation>mały</translation>
    </message>
    <message>
        <source>variant 0</source>
        <comment>dictionary variant</comment>
        <translation>wariant 0</translation>
    </message>
    <message>
        <source>variant 1</source>
        <comment>dictionary variant</comment>
        <translation>wariant 1</translation>
    </message>
    <message>
        <source>variant 2</source>
        <comment>dictionary variant</comment>
        <translation>wariant 2</translation>
    </message>
    <message>
        <source>without accents</source>
        <comment>dictionary variant</comment>
        <translation>bez znaków diakrytycznych</translation>
    </message>
    <message>
        <source>with accents</source>
        <comment>dictionary variant</comment>
        <translation>ze znakami diakrytycznymi</translation>
    </message>
    <message>
        <source>with ye, modern russian</source>
        <comment>dictionary variant</comment>
        <translation>z je, współczesny rosyjski</translation>
    </message>
    <message>
        <source>with yeyo, modern and old russian</source>
        <comment>dictionary variant</comment>
        <translation>z je i jo, współczesny i dawny rosyjski</translation>
    </message>
    <message>
        <source>with yo, old russian</source>
        <comment>dictionary variant</comment>
        <translation>z jo, dawny rosyjski</translation>
    </message>
    <message>
        <source>extended</source>
        <comment>dictionary variant</comment>
        <translation>rozszerzony</translation>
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
        <translation>Brak podpowiedzi dla %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Dodaj do słownika</translation>
    </message>
</context>
<context>
    <name>LexornConfigUI</name>
    <message>
        <source>No backend found for spell checking</source>
        <translation>Nie znaleziono mechanizmu sprawdzania pisowni</translation>
    </message>
    <message>
        <source>Default language:</source>
        <translation>Domyślny język:</translation>
    </message>
    <message>
        <source>Choose your preferred languages</source>
        <translation>Wybierz preferowane języki</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Enable autodetection of &amp;language</source>
        <translation>Włącz automatyczne wykrywanie &amp;języka</translation>
    </message>
    <message>
        <source>Enable &amp;background spellchecking</source>
        <translation>Włącz sprawdzanie pisowni w &amp;tle</translation>
    </message>
    <message>
        <source>&amp;Automatic spell checking enabled by default</source>
        <translation>&amp;Automatyczne sprawdzanie pisowni domyślnie włączone</translation>
    </message>
    <message>
        <source>Skip all &amp;uppercase words</source>
        <translation>Pomijaj słowa pisane &amp;wielkimi literami</translation>
    </message>
    <message>
        <source>S&amp;kip run-together words</source>
        <translation>Pomijaj słowa &amp;złączone</translation>
    </message>
    <message>
        <source>Ignored Words:</source>
        <translation>Ignorowane słowa:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
</context>
<context>
    <name>LexornUi</name>
    <message>
        <source>Text excerpt showing the unknown word in its context.</source>
        <translation>Fragment tekstu pokazujący nieznane słowo w jego kontekście.</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Here you can see a text excerpt showing the unknown word in its context. If this information is not sufficient to choose the best replacement for the unknown word, you can click on the document you are proofing, read a larger part of the text and then return here to continue proofing.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Tutaj widać fragment tekstu pokazujący nieznane słowo w jego kontekście. Jeśli ta informacja nie wystarcza do wybrania najlepszego zamiennika dla nieznanego słowa, możesz kliknąć sprawdzany dokument, przeczytać większą część tekstu, a potem wrócić tutaj i kontynuować sprawdzanie.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>... the &lt;b&gt;misspelled&lt;/b&gt; word shown in context ...</source>
        <translation>… &lt;b&gt;błędnie napisane&lt;/b&gt; słowo w kontekście…</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;p&gt;This word was considered to be an &quot;unknown word&quot; because it does not match any entry in the dictionary currently in use. It may also be a word in a foreign language.&lt;/p&gt;
&lt;p&gt;If the word is not misspelled, you may add it to the dictionary by clicking &lt;b&gt;Add to Dictionary&lt;/b&gt;. If you do not want to add the unknown word to the dictionary, but you want to leave it unchanged, click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;However, if the word is misspelled, you can try to find the correct replacement in the list below. If you cannot find a replacement there, you may type it in the text box below, and click &lt;b&gt;Replace&lt;/b&gt; or &lt;b&gt;Replace All&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;p&gt;To słowo uznano za „nieznane słowo”, ponieważ nie odpowiada żadnemu wpisowi w używanym słowniku. Może to być również słowo w obcym języku.&lt;/p&gt;
&lt;p&gt;Jeśli słowo jest napisane poprawnie, możesz dodać je do słownika, klikając &lt;b&gt;Dodaj do słownika&lt;/b&gt;. Jeśli nie chcesz dodawać nieznanego słowa do słownika, ale chcesz pozostawić je bez zmian, kliknij &lt;b&gt;Ignoruj&lt;/b&gt; lub &lt;b&gt;Ignoruj wszystkie&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Jeśli natomiast słowo jest napisane błędnie, poszukaj poprawnego zamiennika na liście poniżej. Jeśli go tam nie ma, możesz wpisać go w polu tekstowym poniżej i kliknąć &lt;b&gt;Zastąp&lt;/b&gt; lub &lt;b&gt;Zastąp wszystkie&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Unknown word:</source>
        <translation>Nieznane słowo:</translation>
    </message>
    <message>
        <source>Unknown word</source>
        <translation>Nieznane słowo</translation>
    </message>
    <message>
        <source>&lt;b&gt;misspelled&lt;/b&gt;</source>
        <translation>&lt;b&gt;błędne&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;The unknown word was detected and considered unknown because it is not included in the dictionary.&lt;br&gt;
Click here if you consider the unknown word not to be misspelled, and you want to avoid wrongly detecting it again in the future. If you want to let it remain as is, but not add it to the dictionary, then click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt; instead.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Nieznane słowo zostało wykryte i uznane za nieznane, ponieważ nie ma go w słowniku.&lt;br&gt;
Kliknij tutaj, jeśli uważasz, że nieznane słowo jest napisane poprawnie, i chcesz uniknąć ponownego błędnego wykrywania go w przyszłości. Jeśli chcesz pozostawić je bez zmian, ale nie dodawać go do słownika, kliknij zamiast tego &lt;b&gt;Ignoruj&lt;/b&gt; lub &lt;b&gt;Ignoruj wszystkie&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Add to Dictionary</source>
        <translation>&lt;&lt; Dodaj do słownika</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should type the correction for your misspelled word here or select it from the list below.&lt;/p&gt;
&lt;p&gt;You can then click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence of the word or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Jeśli nieznane słowo jest napisane błędnie, wpisz tutaj jego poprawkę lub wybierz ją z listy poniżej.&lt;/p&gt;
&lt;p&gt;Następnie kliknij &lt;b&gt;Zastąp&lt;/b&gt;, jeśli chcesz poprawić tylko to wystąpienie słowa, lub &lt;b&gt;Zastąp wszystkie&lt;/b&gt;, jeśli chcesz poprawić wszystkie wystąpienia.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Zastąp &amp;przez:</translation>
    </message>
    <message>
        <source>S&amp;uggest</source>
        <translation>Po&amp;dpowiedz</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace this occurrence of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Kliknij tutaj, aby zastąpić to wystąpienie nieznanego tekstu tekstem z pola edycji powyżej (po lewej).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace all occurrences of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Kliknij tutaj, aby zastąpić wszystkie wystąpienia nieznanego tekstu tekstem z pola edycji powyżej (po lewej).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>R&amp;eplace All</source>
        <translation>Zastąp &amp;wszystkie</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let this occurrence of the unknown word remain as is.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Kliknij tutaj, aby pozostawić to wystąpienie nieznanego słowa bez zmian.&lt;/p&gt;
&lt;p&gt;Przydaje się to, gdy słowo jest nazwą własną, skrótowcem, słowem obcym lub innym nieznanym słowem, którego chcesz używać, ale nie chcesz dodawać do słownika.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let all occurrences of the unknown word remain as they are.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Kliknij tutaj, aby pozostawić wszystkie wystąpienia nieznanego słowa bez zmian.&lt;/p&gt;
&lt;p&gt;Przydaje się to, gdy słowo jest nazwą własną, skrótowcem, słowem obcym lub innym nieznanym słowem, którego chcesz używać, ale nie chcesz dodawać do słownika.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnoruj wszystkie</translation>
    </message>
    <message>
        <source>Autocorrect</source>
        <translation>Autokorekta</translation>
    </message>
    <message>
        <source>Suggestion List</source>
        <translation>Lista podpowiedzi</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should check if the correction for it is available and if it is, click on it. If none of the words in this list is a good replacement you may type the correct word in the edit box above.&lt;/p&gt;
&lt;p&gt;To correct this word click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Jeśli nieznane słowo jest napisane błędnie, sprawdź, czy jego poprawka jest dostępna, a jeśli tak, kliknij ją. Jeśli żadne słowo z tej listy nie jest dobrym zamiennikiem, możesz wpisać poprawne słowo w polu edycji powyżej.&lt;/p&gt;
&lt;p&gt;Aby poprawić to słowo, kliknij &lt;b&gt;Zastąp&lt;/b&gt;, jeśli chcesz poprawić tylko to wystąpienie, lub &lt;b&gt;Zastąp wszystkie&lt;/b&gt;, jeśli chcesz poprawić wszystkie wystąpienia.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Select the language of the document you are proofing here.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Wybierz tutaj język sprawdzanego dokumentu.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Wybór języka</translation>
    </message>
</context>
</TS>
