<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Lexorn::ConfigDialog</name>
    <message>
        <source>Spell Checking Configuration</source>
        <translation>Einstellungen der Rechtschreibprüfung</translation>
    </message>
</context>
<context>
    <name>Lexorn::ConfigWidget</name>
    <message>
        <source>No dictionary found for spell checking</source>
        <translation>Kein Wörterbuch für die Rechtschreibprüfung gefunden</translation>
    </message>
</context>
<context>
    <name>Lexorn::Dialog</name>
    <message>
        <source>Check Spelling</source>
        <comment>@title:window</comment>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Spell check complete.</source>
        <translation>Rechtschreibprüfung abgeschlossen.</translation>
    </message>
    <message>
        <source>Spell check stopped.</source>
        <translation>Rechtschreibprüfung angehalten.</translation>
    </message>
    <message>
        <source>Spell check canceled.</source>
        <translation>Rechtschreibprüfung abgebrochen.</translation>
    </message>
    <message>
        <source>Spell checking in progress...</source>
        <comment>progress label</comment>
        <translation>Rechtschreibprüfung läuft …</translation>
    </message>
    <message>
        <source>Nothing could be checked: no spell-checking backend is installed.</source>
        <translation>Es konnte nichts geprüft werden: Es ist kein Modul für die Rechtschreibprüfung installiert.</translation>
    </message>
    <message>
        <source>Nothing could be checked: no dictionary is installed.</source>
        <translation>Es konnte nichts geprüft werden: Es ist kein Wörterbuch installiert.</translation>
    </message>
    <message>
        <source>Nothing could be checked: there is no dictionary for the chosen language.</source>
        <translation>Es konnte nichts geprüft werden: Für die gewählte Sprache gibt es kein Wörterbuch.</translation>
    </message>
</context>
<context>
    <name>Lexorn::Highlighter</name>
    <message>
        <source>As-you-type spell checking enabled.</source>
        <translation>Rechtschreibprüfung während der Eingabe aktiviert.</translation>
    </message>
    <message>
        <source>As-you-type spell checking disabled.</source>
        <translation>Rechtschreibprüfung während der Eingabe deaktiviert.</translation>
    </message>
    <message>
        <source>Too many misspelled words. As-you-type spell checking disabled.</source>
        <translation>Zu viele falsch geschriebene Wörter. Rechtschreibprüfung während der Eingabe deaktiviert.</translation>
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
        <translation>Endungen auf -ise</translation>
    </message>
    <message>
        <source>-ize suffixes</source>
        <comment>dictionary variant</comment>
        <translation>Endungen auf -ize</translation>
    </message>
    <message>
        <source>-ise suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>Endungen auf -ise, mit Akzenten</translation>
    </message>
    <message>
        <source>-ise suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>Endungen auf -ise, ohne Akzente</translation>
    </message>
    <message>
        <source>-ize suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>Endungen auf -ize, mit Akzenten</translation>
    </message>
    <message>
        <source>-ize suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>Endungen auf -ize, ohne Akzente</translation>
    </message>
    <message>
        <source>large</source>
        <comment>dictionary variant</comment>
        <translation>groß</translation>
    </message>
    <message>
        <source>medium</source>
        <comment>dictionary variant</comment>
        <translation>mittel</translation>
    </message>
    <message>
        <source>small</source>
        <comment>dictionary variant</comment>
        <translation>klein</translation>
    </message>
    <message>
        <source>variant 0</source>
        <comment>dictionary variant</comment>
        <translation>Variante 0</translation>
    </message>
    <message>
        <source>variant 1</source>
        <comment>dictionary variant</comment>
        <translation>Variante 1</translation>
    </message>
    <message>
        <source>variant 2</source>
        <comment>dictionary variant</comment>
        <translation>Variante 2</translation>
    </message>
    <message>
        <source>without accents</source>
        <comment>dictionary variant</comment>
        <translation>ohne Akzente</translation>
    </message>
    <message>
        <source>with accents</source>
        <comment>dictionary variant</comment>
        <translation>mit Akzenten</translation>
    </message>
    <message>
        <source>with ye, modern russian</source>
        <comment>dictionary variant</comment>
        <translation>mit е, modernes Russisch</translation>
    </message>
    <message>
        <source>with yeyo, modern and old russian</source>
        <comment>dictionary variant</comment>
        <translation>mit е und ё, modernes und altes Russisch</translation>
    </message>
    <message>
        <source>with yo, old russian</source>
        <comment>dictionary variant</comment>
        <translation>mit ё, altes Russisch</translation>
    </message>
    <message>
        <source>extended</source>
        <comment>dictionary variant</comment>
        <translation>erweitert</translation>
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
        <translation>Keine Vorschläge für %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
</context>
<context>
    <name>LexornConfigUI</name>
    <message>
        <source>No backend found for spell checking</source>
        <translation>Kein Modul für die Rechtschreibprüfung gefunden</translation>
    </message>
    <message>
        <source>Default language:</source>
        <translation>Standardsprache:</translation>
    </message>
    <message>
        <source>Choose your preferred languages</source>
        <translation>Wählen Sie Ihre bevorzugten Sprachen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Enable autodetection of &amp;language</source>
        <translation>&amp;Sprache automatisch erkennen</translation>
    </message>
    <message>
        <source>Enable &amp;background spellchecking</source>
        <translation>&amp;Rechtschreibprüfung im Hintergrund aktivieren</translation>
    </message>
    <message>
        <source>&amp;Automatic spell checking enabled by default</source>
        <translation>&amp;Automatische Rechtschreibprüfung standardmäßig aktivieren</translation>
    </message>
    <message>
        <source>Skip all &amp;uppercase words</source>
        <translation>Wörter in &amp;Großbuchstaben überspringen</translation>
    </message>
    <message>
        <source>S&amp;kip run-together words</source>
        <translation>&amp;Zusammengeschriebene Wörter überspringen</translation>
    </message>
    <message>
        <source>Ignored Words:</source>
        <translation>Ignorierte Wörter:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
</context>
<context>
    <name>LexornUi</name>
    <message>
        <source>Text excerpt showing the unknown word in its context.</source>
        <translation>Textauszug, der das unbekannte Wort in seinem Zusammenhang zeigt.</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Here you can see a text excerpt showing the unknown word in its context. If this information is not sufficient to choose the best replacement for the unknown word, you can click on the document you are proofing, read a larger part of the text and then return here to continue proofing.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Hier sehen Sie einen Textauszug, der das unbekannte Wort in seinem Zusammenhang zeigt. Reicht diese Information nicht aus, um die beste Ersetzung für das unbekannte Wort zu wählen, können Sie in das Dokument klicken, das Sie korrigieren, einen größeren Teil des Textes lesen und dann hierher zurückkehren, um mit der Korrektur fortzufahren.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>... the &lt;b&gt;misspelled&lt;/b&gt; word shown in context ...</source>
        <translation>… das &lt;b&gt;falsch geschriebene&lt;/b&gt; Wort im Zusammenhang …</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;p&gt;This word was considered to be an &quot;unknown word&quot; because it does not match any entry in the dictionary currently in use. It may also be a word in a foreign language.&lt;/p&gt;
&lt;p&gt;If the word is not misspelled, you may add it to the dictionary by clicking &lt;b&gt;Add to Dictionary&lt;/b&gt;. If you do not want to add the unknown word to the dictionary, but you want to leave it unchanged, click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;However, if the word is misspelled, you can try to find the correct replacement in the list below. If you cannot find a replacement there, you may type it in the text box below, and click &lt;b&gt;Replace&lt;/b&gt; or &lt;b&gt;Replace All&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;p&gt;Dieses Wort wurde als „unbekanntes Wort“ eingestuft, weil es keinem Eintrag im derzeit verwendeten Wörterbuch entspricht. Es kann sich auch um ein Wort in einer Fremdsprache handeln.&lt;/p&gt;
&lt;p&gt;Wenn das Wort richtig geschrieben ist, können Sie es mit &lt;b&gt;Zum Wörterbuch hinzufügen&lt;/b&gt; in das Wörterbuch aufnehmen. Wenn Sie das unbekannte Wort nicht in das Wörterbuch aufnehmen, aber unverändert lassen möchten, klicken Sie auf &lt;b&gt;Ignorieren&lt;/b&gt; oder &lt;b&gt;Alle ignorieren&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Ist das Wort dagegen falsch geschrieben, finden Sie die richtige Ersetzung vielleicht in der Liste unten. Steht sie nicht dort, können Sie sie in das Textfeld unten eingeben und auf &lt;b&gt;Ersetzen&lt;/b&gt; oder &lt;b&gt;Alle ersetzen&lt;/b&gt; klicken.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Unknown word:</source>
        <translation>Unbekanntes Wort:</translation>
    </message>
    <message>
        <source>Unknown word</source>
        <translation>Unbekanntes Wort</translation>
    </message>
    <message>
        <source>&lt;b&gt;misspelled&lt;/b&gt;</source>
        <translation>&lt;b&gt;falsch geschrieben&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;The unknown word was detected and considered unknown because it is not included in the dictionary.&lt;br&gt;
Click here if you consider the unknown word not to be misspelled, and you want to avoid wrongly detecting it again in the future. If you want to let it remain as is, but not add it to the dictionary, then click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt; instead.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Das unbekannte Wort wurde erkannt und als unbekannt eingestuft, weil es nicht im Wörterbuch steht.&lt;br&gt;
Klicken Sie hier, wenn das unbekannte Wort Ihrer Meinung nach richtig geschrieben ist und künftig nicht mehr fälschlich erkannt werden soll. Wenn Sie es unverändert lassen, aber nicht in das Wörterbuch aufnehmen möchten, klicken Sie stattdessen auf &lt;b&gt;Ignorieren&lt;/b&gt; oder &lt;b&gt;Alle ignorieren&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Add to Dictionary</source>
        <translation>&lt;&lt; Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should type the correction for your misspelled word here or select it from the list below.&lt;/p&gt;
&lt;p&gt;You can then click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence of the word or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Ist das unbekannte Wort falsch geschrieben, geben Sie hier die Korrektur ein oder wählen Sie sie aus der Liste unten.&lt;/p&gt;
&lt;p&gt;Klicken Sie dann auf &lt;b&gt;Ersetzen&lt;/b&gt;, um nur dieses Vorkommen des Wortes zu korrigieren, oder auf &lt;b&gt;Alle ersetzen&lt;/b&gt;, um alle Vorkommen zu korrigieren.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>S&amp;uggest</source>
        <translation>&amp;Vorschlagen</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace this occurrence of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Klicken Sie hier, um dieses Vorkommen des unbekannten Textes durch den Text im Eingabefeld oben (links) zu ersetzen.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace all occurrences of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Klicken Sie hier, um alle Vorkommen des unbekannten Textes durch den Text im Eingabefeld oben (links) zu ersetzen.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>R&amp;eplace All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let this occurrence of the unknown word remain as is.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Klicken Sie hier, um dieses Vorkommen des unbekannten Wortes unverändert zu lassen.&lt;/p&gt;
&lt;p&gt;Das ist nützlich, wenn das Wort ein Name, eine Abkürzung, ein Fremdwort oder ein anderes unbekanntes Wort ist, das Sie verwenden, aber nicht in das Wörterbuch aufnehmen möchten.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let all occurrences of the unknown word remain as they are.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Klicken Sie hier, um alle Vorkommen des unbekannten Wortes unverändert zu lassen.&lt;/p&gt;
&lt;p&gt;Das ist nützlich, wenn das Wort ein Name, eine Abkürzung, ein Fremdwort oder ein anderes unbekanntes Wort ist, das Sie verwenden, aber nicht in das Wörterbuch aufnehmen möchten.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Alle i&amp;gnorieren</translation>
    </message>
    <message>
        <source>Autocorrect</source>
        <translation>Autokorrektur</translation>
    </message>
    <message>
        <source>Suggestion List</source>
        <translation>Vorschlagsliste</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should check if the correction for it is available and if it is, click on it. If none of the words in this list is a good replacement you may type the correct word in the edit box above.&lt;/p&gt;
&lt;p&gt;To correct this word click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Ist das unbekannte Wort falsch geschrieben, prüfen Sie, ob die Korrektur hier aufgeführt ist, und klicken Sie gegebenenfalls darauf. Ist keines der Wörter in dieser Liste eine gute Ersetzung, können Sie das richtige Wort in das Eingabefeld oben eingeben.&lt;/p&gt;
&lt;p&gt;Klicken Sie zum Korrigieren auf &lt;b&gt;Ersetzen&lt;/b&gt;, um nur dieses Vorkommen zu korrigieren, oder auf &lt;b&gt;Alle ersetzen&lt;/b&gt;, um alle Vorkommen zu korrigieren.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Select the language of the document you are proofing here.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Wählen Sie hier die Sprache des Dokuments, das Sie korrigieren.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Sprachauswahl</translation>
    </message>
</context>
</TS>
