<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Lexorn::ConfigDialog</name>
    <message>
        <source>Spell Checking Configuration</source>
        <translation>Spell Checking Configuration</translation>
    </message>
</context>
<context>
    <name>Lexorn::ConfigWidget</name>
    <message>
        <source>No dictionary found for spell checking</source>
        <translation>No dictionary found for spell checking</translation>
    </message>
</context>
<context>
    <name>Lexorn::Dialog</name>
    <message>
        <source>Check Spelling</source>
        <comment>@title:window</comment>
        <translation>Check Spelling</translation>
    </message>
    <message>
        <source>Spell check complete.</source>
        <translation>Spell check complete.</translation>
    </message>
    <message>
        <source>Spell check stopped.</source>
        <translation>Spell check stopped.</translation>
    </message>
    <message>
        <source>Spell check canceled.</source>
        <translation>Spell check canceled.</translation>
    </message>
    <message>
        <source>Spell checking in progress...</source>
        <comment>progress label</comment>
        <translation>Spell checking in progress...</translation>
    </message>
    <message>
        <source>Nothing could be checked: no spell-checking backend is installed.</source>
        <translation>Nothing could be checked: no spell-checking backend is installed.</translation>
    </message>
    <message>
        <source>Nothing could be checked: no dictionary is installed.</source>
        <translation>Nothing could be checked: no dictionary is installed.</translation>
    </message>
    <message>
        <source>Nothing could be checked: there is no dictionary for the chosen language.</source>
        <translation>Nothing could be checked: there is no dictionary for the chosen language.</translation>
    </message>
</context>
<context>
    <name>Lexorn::Highlighter</name>
    <message>
        <source>As-you-type spell checking enabled.</source>
        <translation>As-you-type spell checking enabled.</translation>
    </message>
    <message>
        <source>As-you-type spell checking disabled.</source>
        <translation>As-you-type spell checking disabled.</translation>
    </message>
    <message>
        <source>Too many misspelled words. As-you-type spell checking disabled.</source>
        <translation>Too many misspelled words. As-you-type spell checking disabled.</translation>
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
        <translation>-ise suffixes</translation>
    </message>
    <message>
        <source>-ize suffixes</source>
        <comment>dictionary variant</comment>
        <translation>-ize suffixes</translation>
    </message>
    <message>
        <source>-ise suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>-ise suffixes and with accents</translation>
    </message>
    <message>
        <source>-ise suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>-ise suffixes and without accents</translation>
    </message>
    <message>
        <source>-ize suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>-ize suffixes and with accents</translation>
    </message>
    <message>
        <source>-ize suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>-ize suffixes and without accents</translation>
    </message>
    <message>
        <source>large</source>
        <comment>dictionary variant</comment>
        <translation>large</translation>
    </message>
    <message>
        <source>medium</source>
        <comment>dictionary variant</comment>
        <translation>medium</translation>
    </message>
    <message>
        <source>small</source>
        <comment>dictionary variant</comment>
        <translation>small</translation>
    </message>
    <message>
        <source>variant 0</source>
        <comment>dictionary variant</comment>
        <translation>variant 0</translation>
    </message>
    <message>
        <source>variant 1</source>
        <comment>dictionary variant</comment>
        <translation>variant 1</translation>
    </message>
    <message>
        <source>variant 2</source>
        <comment>dictionary variant</comment>
        <translation>variant 2</translation>
    </message>
    <message>
        <source>without accents</source>
        <comment>dictionary variant</comment>
        <translation>without accents</translation>
    </message>
    <message>
        <source>with accents</source>
        <comment>dictionary variant</comment>
        <translation>with accents</translation>
    </message>
    <message>
        <source>with ye, modern russian</source>
        <comment>dictionary variant</comment>
        <translation>with ye, modern russian</translation>
    </message>
    <message>
        <source>with yeyo, modern and old russian</source>
        <comment>dictionary variant</comment>
        <translation>with yeyo, modern and old russian</translation>
    </message>
    <message>
        <source>with yo, old russian</source>
        <comment>dictionary variant</comment>
        <translation>with yo, old russian</translation>
    </message>
    <message>
        <source>extended</source>
        <comment>dictionary variant</comment>
        <translation>extended</translation>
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
        <translation>No suggestions for %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Add to Dictionary</translation>
    </message>
</context>
<context>
    <name>LexornConfigUI</name>
    <message>
        <source>No backend found for spell checking</source>
        <translation>No backend found for spell checking</translation>
    </message>
    <message>
        <source>Default language:</source>
        <translation>Default language:</translation>
    </message>
    <message>
        <source>Choose your preferred languages</source>
        <translation>Choose your preferred languages</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Enable autodetection of &amp;language</source>
        <translation>Enable autodetection of &amp;language</translation>
    </message>
    <message>
        <source>Enable &amp;background spellchecking</source>
        <translation>Enable &amp;background spellchecking</translation>
    </message>
    <message>
        <source>&amp;Automatic spell checking enabled by default</source>
        <translation>&amp;Automatic spell checking enabled by default</translation>
    </message>
    <message>
        <source>Skip all &amp;uppercase words</source>
        <translation>Skip all &amp;uppercase words</translation>
    </message>
    <message>
        <source>S&amp;kip run-together words</source>
        <translation>S&amp;kip run-together words</translation>
    </message>
    <message>
        <source>Ignored Words:</source>
        <translation>Ignored Words:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
</context>
<context>
    <name>LexornUi</name>
    <message>
        <source>Text excerpt showing the unknown word in its context.</source>
        <translation>Text excerpt showing the unknown word in its context.</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Here you can see a text excerpt showing the unknown word in its context. If this information is not sufficient to choose the best replacement for the unknown word, you can click on the document you are proofing, read a larger part of the text and then return here to continue proofing.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Here you can see a text excerpt showing the unknown word in its context. If this information is not sufficient to choose the best replacement for the unknown word, you can click on the document you are proofing, read a larger part of the text and then return here to continue proofing.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>... the &lt;b&gt;misspelled&lt;/b&gt; word shown in context ...</source>
        <translation>... the &lt;b&gt;misspelled&lt;/b&gt; word shown in context ...</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;p&gt;This word was considered to be an &quot;unknown word&quot; because it does not match any entry in the dictionary currently in use. It may also be a word in a foreign language.&lt;/p&gt;
&lt;p&gt;If the word is not misspelled, you may add it to the dictionary by clicking &lt;b&gt;Add to Dictionary&lt;/b&gt;. If you do not want to add the unknown word to the dictionary, but you want to leave it unchanged, click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;However, if the word is misspelled, you can try to find the correct replacement in the list below. If you cannot find a replacement there, you may type it in the text box below, and click &lt;b&gt;Replace&lt;/b&gt; or &lt;b&gt;Replace All&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;p&gt;This word was considered to be an &quot;unknown word&quot; because it does not match any entry in the dictionary currently in use. It may also be a word in a foreign language.&lt;/p&gt;
&lt;p&gt;If the word is not misspelled, you may add it to the dictionary by clicking &lt;b&gt;Add to Dictionary&lt;/b&gt;. If you do not want to add the unknown word to the dictionary, but you want to leave it unchanged, click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;However, if the word is misspelled, you can try to find the correct replacement in the list below. If you cannot find a replacement there, you may type it in the text box below, and click &lt;b&gt;Replace&lt;/b&gt; or &lt;b&gt;Replace All&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Unknown word:</source>
        <translation>Unknown word:</translation>
    </message>
    <message>
        <source>Unknown word</source>
        <translation>Unknown word</translation>
    </message>
    <message>
        <source>&lt;b&gt;misspelled&lt;/b&gt;</source>
        <translation>&lt;b&gt;misspelled&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;The unknown word was detected and considered unknown because it is not included in the dictionary.&lt;br&gt;
Click here if you consider the unknown word not to be misspelled, and you want to avoid wrongly detecting it again in the future. If you want to let it remain as is, but not add it to the dictionary, then click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt; instead.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;The unknown word was detected and considered unknown because it is not included in the dictionary.&lt;br&gt;
Click here if you consider the unknown word not to be misspelled, and you want to avoid wrongly detecting it again in the future. If you want to let it remain as is, but not add it to the dictionary, then click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt; instead.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Add to Dictionary</source>
        <translation>&lt;&lt; Add to Dictionary</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should type the correction for your misspelled word here or select it from the list below.&lt;/p&gt;
&lt;p&gt;You can then click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence of the word or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should type the correction for your misspelled word here or select it from the list below.&lt;/p&gt;
&lt;p&gt;You can then click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence of the word or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Replace &amp;with:</translation>
    </message>
    <message>
        <source>S&amp;uggest</source>
        <translation>S&amp;uggest</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace this occurrence of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Click here to replace this occurrence of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace all occurrences of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Click here to replace all occurrences of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>R&amp;eplace All</source>
        <translation>R&amp;eplace All</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let this occurrence of the unknown word remain as is.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Click here to let this occurrence of the unknown word remain as is.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let all occurrences of the unknown word remain as they are.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Click here to let all occurrences of the unknown word remain as they are.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnore All</translation>
    </message>
    <message>
        <source>Autocorrect</source>
        <translation>Autocorrect</translation>
    </message>
    <message>
        <source>Suggestion List</source>
        <translation>Suggestion List</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should check if the correction for it is available and if it is, click on it. If none of the words in this list is a good replacement you may type the correct word in the edit box above.&lt;/p&gt;
&lt;p&gt;To correct this word click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should check if the correction for it is available and if it is, click on it. If none of the words in this list is a good replacement you may type the correct word in the edit box above.&lt;/p&gt;
&lt;p&gt;To correct this word click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Select the language of the document you are proofing here.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Select the language of the document you are proofing here.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Language Selection</translation>
    </message>
</context>
</TS>
