<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Lexorn::ConfigDialog</name>
    <message>
        <source>Spell Checking Configuration</source>
        <translation>Configurazione del controllo ortografico</translation>
    </message>
</context>
<context>
    <name>Lexorn::ConfigWidget</name>
    <message>
        <source>No dictionary found for spell checking</source>
        <translation>Nessun dizionario per il controllo ortografico trovato</translation>
    </message>
</context>
<context>
    <name>Lexorn::Dialog</name>
    <message>
        <source>Check Spelling</source>
        <comment>@title:window</comment>
        <translation>Controllo ortografico</translation>
    </message>
    <message>
        <source>Spell check complete.</source>
        <translation>Controllo ortografico completato.</translation>
    </message>
    <message>
        <source>Spell check stopped.</source>
        <translation>Controllo ortografico interrotto.</translation>
    </message>
    <message>
        <source>Spell check canceled.</source>
        <translation>Controllo ortografico annullato.</translation>
    </message>
    <message>
        <source>Spell checking in progress...</source>
        <comment>progress label</comment>
        <translation>Controllo ortografico in corso…</translation>
    </message>
    <message>
        <source>Nothing could be checked: no spell-checking backend is installed.</source>
        <translation>Non è stato possibile controllare nulla: non è installato alcun motore per il controllo ortografico.</translation>
    </message>
    <message>
        <source>Nothing could be checked: no dictionary is installed.</source>
        <translation>Non è stato possibile controllare nulla: non è installato alcun dizionario.</translation>
    </message>
    <message>
        <source>Nothing could be checked: there is no dictionary for the chosen language.</source>
        <translation>Non è stato possibile controllare nulla: non c&apos;è alcun dizionario per la lingua scelta.</translation>
    </message>
</context>
<context>
    <name>Lexorn::Highlighter</name>
    <message>
        <source>As-you-type spell checking enabled.</source>
        <translation>Controllo ortografico durante la digitazione attivato.</translation>
    </message>
    <message>
        <source>As-you-type spell checking disabled.</source>
        <translation>Controllo ortografico durante la digitazione disattivato.</translation>
    </message>
    <message>
        <source>Too many misspelled words. As-you-type spell checking disabled.</source>
        <translation>Troppe parole errate. Controllo ortografico durante la digitazione disattivato.</translation>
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
        <translation>suffissi -ise</translation>
    </message>
    <message>
        <source>-ize suffixes</source>
        <comment>dictionary variant</comment>
        <translation>suffissi -ize</translation>
    </message>
    <message>
        <source>-ise suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>suffissi -ise e con accenti</translation>
    </message>
    <message>
        <source>-ise suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>suffissi -ise e senza accenti</translation>
    </message>
    <message>
        <source>-ize suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>suffissi -ize e con accenti</translation>
    </message>
    <message>
        <source>-ize suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>suffissi -ize e senza accenti</translation>
    </message>
    <message>
        <source>large</source>
        <comment>dictionary variant</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>medium</source>
        <comment>dictionary variant</comment>
        <translation>medio</translation>
    </message>
    <message>
        <source>small</source>
        <comment>dictionary variant</comment>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>variant 0</source>
        <comment>dictionary variant</comment>
        <translation>variante 0</translation>
    </message>
    <message>
        <source>variant 1</source>
        <comment>dictionary variant</comment>
        <translation>variante 1</translation>
    </message>
    <message>
        <source>variant 2</source>
        <comment>dictionary variant</comment>
        <translation>variante 2</translation>
    </message>
    <message>
        <source>without accents</source>
        <comment>dictionary variant</comment>
        <translation>senza accenti</translation>
    </message>
    <message>
        <source>with accents</source>
        <comment>dictionary variant</comment>
        <translation>con accenti</translation>
    </message>
    <message>
        <source>with ye, modern russian</source>
        <comment>dictionary variant</comment>
        <translation>con ye, russo moderno</translation>
    </message>
    <message>
        <source>with yeyo, modern and old russian</source>
        <comment>dictionary variant</comment>
        <translation>con ye e yo, russo moderno e antico</translation>
    </message>
    <message>
        <source>with yo, old russian</source>
        <comment>dictionary variant</comment>
        <translation>con yo, russo antico</translation>
    </message>
    <message>
        <source>extended</source>
        <comment>dictionary variant</comment>
        <translation>esteso</translation>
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
        <translation>Nessun suggerimento per %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Aggiungi al dizionario</translation>
    </message>
</context>
<context>
    <name>LexornConfigUI</name>
    <message>
        <source>No backend found for spell checking</source>
        <translation>Nessun motore per il controllo ortografico trovato</translation>
    </message>
    <message>
        <source>Default language:</source>
        <translation>Lingua predefinita:</translation>
    </message>
    <message>
        <source>Choose your preferred languages</source>
        <translation>Scegli le lingue preferite</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Enable autodetection of &amp;language</source>
        <translation>Attiva il riconoscimento automatico della &amp;lingua</translation>
    </message>
    <message>
        <source>Enable &amp;background spellchecking</source>
        <translation>Attiva il controllo ortografico in &amp;background</translation>
    </message>
    <message>
        <source>&amp;Automatic spell checking enabled by default</source>
        <translation>Controllo ortografico automatico attivo in modo &amp;predefinito</translation>
    </message>
    <message>
        <source>Skip all &amp;uppercase words</source>
        <translation>Salta le parole in &amp;maiuscolo</translation>
    </message>
    <message>
        <source>S&amp;kip run-together words</source>
        <translation>Salta le parole &amp;unite</translation>
    </message>
    <message>
        <source>Ignored Words:</source>
        <translation>Parole ignorate:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
</context>
<context>
    <name>LexornUi</name>
    <message>
        <source>Text excerpt showing the unknown word in its context.</source>
        <translation>Estratto del testo che mostra la parola sconosciuta nel suo contesto.</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Here you can see a text excerpt showing the unknown word in its context. If this information is not sufficient to choose the best replacement for the unknown word, you can click on the document you are proofing, read a larger part of the text and then return here to continue proofing.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Qui puoi vedere un estratto del testo che mostra la parola sconosciuta nel suo contesto. Se questa informazione non basta per scegliere la sostituzione migliore per la parola sconosciuta, puoi fare clic sul documento che stai correggendo, leggere una parte più ampia del testo e poi tornare qui per continuare la correzione.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>... the &lt;b&gt;misspelled&lt;/b&gt; word shown in context ...</source>
        <translation>… la parola &lt;b&gt;errata&lt;/b&gt; nel suo contesto…</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;p&gt;This word was considered to be an &quot;unknown word&quot; because it does not match any entry in the dictionary currently in use. It may also be a word in a foreign language.&lt;/p&gt;
&lt;p&gt;If the word is not misspelled, you may add it to the dictionary by clicking &lt;b&gt;Add to Dictionary&lt;/b&gt;. If you do not want to add the unknown word to the dictionary, but you want to leave it unchanged, click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;However, if the word is misspelled, you can try to find the correct replacement in the list below. If you cannot find a replacement there, you may type it in the text box below, and click &lt;b&gt;Replace&lt;/b&gt; or &lt;b&gt;Replace All&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;p&gt;Questa parola è stata considerata una «parola sconosciuta» perché non corrisponde a nessuna voce del dizionario in uso. Potrebbe anche essere una parola in una lingua straniera.&lt;/p&gt;
&lt;p&gt;Se la parola non è errata, puoi aggiungerla al dizionario facendo clic su &lt;b&gt;Aggiungi al dizionario&lt;/b&gt;. Se non vuoi aggiungere la parola sconosciuta al dizionario ma vuoi lasciarla invariata, fai clic su &lt;b&gt;Ignora&lt;/b&gt; o &lt;b&gt;Ignora tutto&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Se invece la parola è errata, puoi cercare la sostituzione corretta nell&apos;elenco sottostante. Se non la trovi, puoi scriverla nella casella di testo sottostante e fare clic su &lt;b&gt;Sostituisci&lt;/b&gt; o &lt;b&gt;Sostituisci tutto&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Unknown word:</source>
        <translation>Parola sconosciuta:</translation>
    </message>
    <message>
        <source>Unknown word</source>
        <translation>Parola sconosciuta</translation>
    </message>
    <message>
        <source>&lt;b&gt;misspelled&lt;/b&gt;</source>
        <translation>&lt;b&gt;errata&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;The unknown word was detected and considered unknown because it is not included in the dictionary.&lt;br&gt;
Click here if you consider the unknown word not to be misspelled, and you want to avoid wrongly detecting it again in the future. If you want to let it remain as is, but not add it to the dictionary, then click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt; instead.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;La parola sconosciuta è stata rilevata e considerata sconosciuta perché non è presente nel dizionario.&lt;br&gt;
Fai clic qui se ritieni che la parola sconosciuta non sia errata e vuoi evitare che venga di nuovo segnalata per sbaglio in futuro. Se vuoi lasciarla invariata senza aggiungerla al dizionario, fai invece clic su &lt;b&gt;Ignora&lt;/b&gt; o &lt;b&gt;Ignora tutto&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Add to Dictionary</source>
        <translation>&lt;&lt; Aggiungi al dizionario</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should type the correction for your misspelled word here or select it from the list below.&lt;/p&gt;
&lt;p&gt;You can then click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence of the word or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Se la parola sconosciuta è errata, scrivi qui la correzione o sceglila dall&apos;elenco sottostante.&lt;/p&gt;
&lt;p&gt;Poi fai clic su &lt;b&gt;Sostituisci&lt;/b&gt; se vuoi correggere solo questa occorrenza della parola o su &lt;b&gt;Sostituisci tutto&lt;/b&gt; se vuoi correggere tutte le occorrenze.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Sostituisci &amp;con:</translation>
    </message>
    <message>
        <source>S&amp;uggest</source>
        <translation>S&amp;uggerisci</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace this occurrence of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Fai clic qui per sostituire questa occorrenza del testo sconosciuto con il testo della casella di modifica soprastante (a sinistra).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace all occurrences of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Fai clic qui per sostituire tutte le occorrenze del testo sconosciuto con il testo della casella di modifica soprastante (a sinistra).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>R&amp;eplace All</source>
        <translation>Sostituisci &amp;tutto</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let this occurrence of the unknown word remain as is.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Fai clic qui per lasciare invariata questa occorrenza della parola sconosciuta.&lt;/p&gt;
&lt;p&gt;Questa azione è utile quando la parola è un nome, una sigla, una parola straniera o qualsiasi altra parola sconosciuta che vuoi usare senza aggiungerla al dizionario.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignora</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let all occurrences of the unknown word remain as they are.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Fai clic qui per lasciare invariate tutte le occorrenze della parola sconosciuta.&lt;/p&gt;
&lt;p&gt;Questa azione è utile quando la parola è un nome, una sigla, una parola straniera o qualsiasi altra parola sconosciuta che vuoi usare senza aggiungerla al dizionario.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnora tutto</translation>
    </message>
    <message>
        <source>Autocorrect</source>
        <translation>Correzione automatica</translation>
    </message>
    <message>
        <source>Suggestion List</source>
        <translation>Elenco dei suggerimenti</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should check if the correction for it is available and if it is, click on it. If none of the words in this list is a good replacement you may type the correct word in the edit box above.&lt;/p&gt;
&lt;p&gt;To correct this word click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Se la parola sconosciuta è errata, controlla se la sua correzione è disponibile e, in tal caso, fai clic su di essa. Se nessuna delle parole di questo elenco è una buona sostituzione, puoi scrivere la parola corretta nella casella di modifica soprastante.&lt;/p&gt;
&lt;p&gt;Per correggere questa parola fai clic su &lt;b&gt;Sostituisci&lt;/b&gt; se vuoi correggere solo questa occorrenza o su &lt;b&gt;Sostituisci tutto&lt;/b&gt; se vuoi correggere tutte le occorrenze.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Select the language of the document you are proofing here.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Seleziona qui la lingua del documento che stai correggendo.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Selezione della lingua</translation>
    </message>
</context>
</TS>
